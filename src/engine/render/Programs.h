#pragma once

#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class KeptPrograms;

/// The compiled shader programs of one graphics context, each made when it is first needed.
class Programs {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord, kTextureSlot };

    Programs();
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    struct Program {
        unsigned handle = 0;
        int projection = -1;
        /// The least alpha that the program writes, which lets the picture's copy to the window be opaque. Only the
        /// standard programs have it.
        int leastAlpha = -1;
    };

    /// The standard program that chooses among so many textures. With none it draws plain colour.
    const Program& standard(std::size_t textureCount);
    /// The shader's own program, or the standard one if it does not compile.
    const Program& custom(const Shader& shader);

private:
    /// Made with the first program, once the graphics context is current.
    const KeptPrograms& kept();

    std::unique_ptr<KeptPrograms> m_kept;
    std::map<std::size_t, Program> m_standard;
    std::map<std::string, Program> m_custom;
};

} // namespace engine
