#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Finds the parts of a picture that one draw list paints otherwise than the list before it. Most frames change
/// little, and a software renderer pays for every pixel. It needs no graphics context.
class Damage {
public:
    /// A world rectangle to paint afresh, and the batches that reach into it. Patches may overlap.
    struct Patch {
        Rect area;
        std::vector<std::size_t> batches;
    };

    /// The patches that turn the picture of the last list into that of this one; for a first list, the whole area.
    /// Together they never name more batches than the list has, so they never take more draw calls.
    std::vector<Patch> advanceTo(const DrawList& list);

private:
    /// The picture is compared in square tiles, each by a digest of all that is painted on it.
    std::vector<std::uint64_t> m_digests;
    Size m_area;
    /// Digests know textures and shaders by their addresses, which must not be given to others meanwhile.
    std::vector<DrawList::Batch> m_batches;
};

} // namespace engine
