#include "engine/render/Animation.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// As wide as the damage's tiles: narrower strips would only make more quads.
constexpr int kStripWidth = 16;

/// Whether two frames of one picture hold the same pixels in a run of columns.
bool haveSameColumns(const Image& image, const Rect& first, const Rect& second, int x, int width)
{
    const auto at = [&](const Rect& rect, int row) {
        const auto offset = ((static_cast<int>(rect.y) + row) * image.width + static_cast<int>(rect.x) + x) * 4;
        return image.pixels.data() + offset;
    };
    for (int row = 0; row < static_cast<int>(first.height); ++row) {
        if (std::memcmp(at(first, row), at(second, row), static_cast<std::size_t>(width) * 4) != 0)
            return false;
    }
    return true;
}

bool isWhole(const Rect& rect)
{
    return rect.x == static_cast<int>(rect.x) && rect.y == static_cast<int>(rect.y) &&
           rect.width == static_cast<int>(rect.width) && rect.height == static_cast<int>(rect.height);
}

} // namespace

void Animation::addFrame(std::string_view name)
{
    if (SpriteFrame frame = SpriteFrame::named(name))
        frames.push_back(std::move(frame));
}

void Animation::addImage(std::string_view file)
{
    if (SpriteFrame frame = SpriteFrame::fromFile(file))
        frames.push_back(std::move(frame));
}

void Animation::shareEqualColumns()
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SpriteFrame& frame = frames[i];
        const Image* const image = frame.texture ? frame.texture->getPixels() : nullptr;
        const auto isLike = [&](const SpriteFrame& other) {
            return other.texture.get() == frame.texture.get() && other.rect.size() == frame.rect.size();
        };
        // Every frame of such a run is drawn in strips, the first too, so that a strip drawn from it looks the same.
        const bool hasKin = std::ranges::count_if(frames, isLike) > 1;
        if (!image || !hasKin || !isWhole(frame.rect) || frame.strips)
            continue;
        std::vector<SpriteFrame::Strip> strips;
        for (int x = 0; x < static_cast<int>(frame.rect.width); x += kStripWidth) {
            const int width = std::min(kStripWidth, static_cast<int>(frame.rect.width) - x);
            // A picture drawn at another size blends each pixel with its neighbours, so those must match as well.
            const int from = std::max(x - 1, 0);
            const int to = std::min(x + width + 1, static_cast<int>(frame.rect.width));
            const auto isSame = [&](const SpriteFrame& other) {
                return isLike(other) && isWhole(other.rect) &&
                       haveSameColumns(*image, other.rect, frame.rect, from, to - from);
            };
            // The earliest frame with those pixels, which may be this one.
            const auto source =
                std::ranges::find_if(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(i + 1), isSame);
            strips.push_back({x, width, {source->rect.x + static_cast<float>(x), source->rect.y}});
        }
        frame.strips = std::make_shared<const std::vector<SpriteFrame::Strip>>(std::move(strips));
    }
}

} // namespace engine
