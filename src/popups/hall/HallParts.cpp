/*
 * Does the placing that hall popups share: a head on its placeholder's spot, and rows counted from
 * the top in a space whose y grows upwards.
 */
#include "popups/hall/HallParts.h"

#include "ui/widgets/UserHeader.h"

#include <algorithm>

using namespace engine;

Node* addHeadAt(Node* placeholder, const CUserData& player)
{
    placeholder->setVisible(false);
    // The width alone gives both sides, so the head is square whatever the placeholder's height.
    const float side = placeholder->getContentSize().width * placeholder->getScale();
    return CreateUserHeader(&player, placeholder->getPosition(), {side, side}, placeholder->getParent());
}

Size RowList::innerSize(std::size_t rows) const
{
    return {leastSize.width, std::max(leastSize.height, heightPerRow * static_cast<float>(rows) + spareHeight)};
}

// With an inner height of 550, a first row 60 from the top and a stride of 100, row 0 lies at 490
// and row 1 at 390.
Vec2 RowList::place(std::size_t row, std::size_t rows) const
{
    return {firstRow.x, innerSize(rows).height - firstRow.y - stride * static_cast<float>(row)};
}
