#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace engine {

/// A rectangle of a texture, in pixels from its top-left corner. A cheap value that keeps the texture alive; it is
/// false when it has none, which is how a missing picture shows.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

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
