/*
 * Draws a picture as a grid of three by three pieces. `cut` finds the edges of the columns and of
 * the rows, both in the picture and in the box, and `draw` pairs them piece by piece. Where
 * slicing is off or would change nothing, the plain sprite drawing takes over.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Where the three slices of one axis begin and end, in the picture and in the box.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> box;
};

// The outer slices keep their length unless the two together exceed the box; then both shrink by
// one factor. A picture of 30 with its middle from 10 to 20 is cut at 0, 10, 90, 100 in a box of
// 100, and at 0, 5, 5, 10 in a box of 10.
Cuts cut(float pictureLength, float middleStart, float middleLength, float boxLength)
{
    const float start = std::clamp(middleStart, 0.0f, pictureLength);
    const float end = std::clamp(middleStart + middleLength, start, pictureLength);
    const float caps = pictureLength - (end - start);
    // The second test avoids a division by zero when there are no caps and the box length is
    // negative.
    const float shrink = caps > boxLength && caps > 0 ? boxLength / caps : 1;
    return {{0, start, end, pictureLength}, {0, start * shrink, boxLength - (pictureLength - end) * shrink, boxLength}};
}

} // namespace

NineSlice* NineSlice::create(std::string_view file)
{
    return create(SpriteFrame::fromFile(file));
}

NineSlice* NineSlice::create(const SpriteFrame& frame)
{
    return makeWith<NineSlice>([&](NineSlice& sprite) { return sprite.setFrame(frame); });
}

NineSlice* NineSlice::createWithFrame(std::string_view frameName)
{
    return create(SpriteFrame::named(frameName));
}

void NineSlice::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    const Rect source = getFrame().rect;
    const Size size = Node::getContentSize();
    if (!m_sliced || !getFrame() || source.isEmpty() || size == source.size()) {
        Sprite::draw(list, toWorld, color);
        return;
    }

    const Size third = source.size() * (1.0f / 3);
    const Rect middle = m_middle.isEmpty() ? Rect({third.width, third.height}, third) : m_middle;
    const Cuts columns = cut(source.width, middle.x, middle.width, size.width);
    const Cuts rows = cut(source.height, middle.y, middle.height, size.height); // from the top
    const Transform transform = flipped(toWorld);
    SpriteFrame slice{getFrame().texture, {}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows count from the top but the box's y grows upwards: at height 100, a top row from
            // 0 to 10 starts at y = 90.
            const Rect box{columns.box[column], size.height - rows.box[row + 1],
                           columns.box[column + 1] - columns.box[column], rows.box[row + 1] - rows.box[row]};
            slice.rect = {source.x + columns.picture[column], source.y + rows.picture[row],
                          columns.picture[column + 1] - columns.picture[column],
                          rows.picture[row + 1] - rows.picture[row]};
            // Leaves out slices without area, such as the middle when the caps fill the box.
            if (!box.isEmpty())
                list.addFrame(slice, box, transform, color, getBlend(), getShader());
        }
    }
}

} // namespace engine
