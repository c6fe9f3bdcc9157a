#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A rectangle of a texture, in pixels from its top-left corner. A cheap value that keeps the texture alive; it is
/// false when it has none, which is how a missing picture shows.
struct SpriteFrame {
    /// Columns of the frame that are drawn from elsewhere in the texture, where the same pixels stand.
    struct Strip {
        /// From the left of the frame, and across, in pixels.
        int x = 0;
        int width = 0;
        /// The top left of the pixels drawn in the texture.
        Vec2 source;
    };

    Ref<Texture> texture;
    Rect rect;
    /// When not empty, the frame is drawn in these strips, left to right, which cover it. Frames of an animation that
    /// draw their unchanged columns from one place look alike there to the damage, which then repaints only the rest.
    std::shared_ptr<const std::vector<Strip>> strips;

    /// All of the texture, which may be null.
    static SpriteFrame whole(Texture* texture);
    /// All of a picture file, through the texture cache. A missing one is reported.
    static SpriteFrame fromFile(std::string_view file);
    /// A frame of the frame cache. A missing one is reported.
    static SpriteFrame named(std::string_view name);

    explicit operator bool() const { return texture.get() != nullptr; }
    bool operator==(const SpriteFrame& other) const
    {
        return texture.get() == other.texture.get() && rect == other.rect;
    }
};

} // namespace engine
