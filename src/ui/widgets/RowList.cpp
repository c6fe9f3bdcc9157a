/*
 * Sizes a scroll view to its number of rows and sets them downwards from its top edge.
 */
#include "ui/widgets/RowList.h"

#include "engine/widgets/ScrollView.h"

#include <algorithm>

using namespace engine;

void RowList::fill(ScrollView* view, std::size_t rows, const std::function<Node*(std::size_t)>& addRow) const
{
    // Five message rows need 130 * 5 + 88 = 738; one needs only 218 and gets 488.
    const float height = std::max(leastSize.height, heightPerRow * static_cast<float>(rows) + spareHeight);
    view->removeAllChildren();
    view->setInnerSize({leastSize.width, height});
    for (std::size_t row = 0; row < rows; ++row)
        addRow(row)->setPosition(firstRow.x, height - firstRow.y - stride * static_cast<float>(row));
}
