#pragma once

#include "engine/render/Shader.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The compiled shader programs of one graphics context, each made when it is first needed.
class Programs {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord, kTextureSlot };

    struct Program {
        unsigned handle = 0;
        int projection = -1;
    };

    /// The standard program that chooses among so many textures. With none it draws plain colour.
    const Program& standard(std::size_t textureCount);
    /// Copies a texture's colours as they are, with an alpha of 1.
    const Program& opaqueCopy();
    /// The shader's own program, or the standard one if it does not compile.
    const Program& custom(const Shader& shader);

private:
    std::map<std::size_t, Program> m_standard;
    std::optional<Program> m_opaqueCopy;
    std::map<std::string, Program> m_custom;
};

} // namespace engine
