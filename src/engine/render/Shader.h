#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {

/// A GLSL ES 1.00 program that replaces the standard one for a sprite.
///
/// It is given the attributes `vec4 a_position` (world coordinates), `vec4 a_color` (premultiplied) and
/// `vec2 a_texCoord`, and the uniforms `mat4 u_projection` and `sampler2D u_texture`. It is compiled when first drawn;
/// if that fails, the error is logged and the standard program takes its place.
class Shader : public RefCounted {
public:
    static Ref<Shader> fromSource(std::string vertexSource, std::string fragmentSource);
    /// Null, with a report, when a file is missing.
    static Ref<Shader> fromFiles(std::string_view vertexFile, std::string_view fragmentFile);

    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    /// The names that `fromFiles` was given, else empty.
    const std::string& getVertexFile() const { return m_vertexFile; }
    const std::string& getFragmentFile() const { return m_fragmentFile; }

private:
    Shader() = default;

    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::string m_vertexFile;
    std::string m_fragmentFile;
};

} // namespace engine
