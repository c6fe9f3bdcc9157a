#pragma once

#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class KeptPrograms;
struct ProgramSources;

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

    /// How this context's programs came about, which tells a start that found them kept from one that compiled them.
    struct Tally {
        int loaded = 0;
        int compiled = 0;
        /// Kept binaries that the driver would not take, and that were compiled again.
        int refused = 0;

        bool operator==(const Tally&) const = default;
    };
    const Tally& tally() const { return m_tally; }

private:
    /// Made with the first program, once the graphics context is current.
    KeptPrograms& kept();
    /// A program loaded from the profile or compiled, and then kept if `isKept`; else one with no handle.
    Program build(const ProgramSources& sources, bool isKept);

    std::unique_ptr<KeptPrograms> m_kept;
    Tally m_tally;
    std::map<std::size_t, Program> m_standard;
    std::map<std::string, Program> m_custom;
};

} // namespace engine
