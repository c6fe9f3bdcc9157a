/*
 * Sizes the inner area to the sum of its items, then places them one after another.
 */
#include "engine/widgets/ListView.h"

namespace engine {

void ListView::update(float seconds)
{
    // Named in full to skip an override such as PageView's, which would rebuild its dots on each
    // update.
    ListView::layOut();
    ScrollView::update(seconds);
}

void ListView::layOut()
{
    const bool level = getDirection() == ScrollDirection::Horizontal;
    Size total;
    for (const Node* item : getChildren())
        total = total + item->getContentSize();
    resizeInnerArea(level ? Size{total.width, 0} : Size{0, total.height});

    Vec2 topLeft{0, getInnerSize().height};
    for (Node* item : getChildren()) {
        const Size size = item->getContentSize();
        const Vec2 anchor = item->getAnchorPoint();
        // Turns the box's top left corner into the anchor's place: a 100 by 40 item anchored at
        // its middle goes 50 right and 20 down.
        item->setPosition(topLeft + Vec2{size.width * anchor.x, size.height * (anchor.y - 1)});
        topLeft += level ? Vec2{size.width, 0} : Vec2{0, -size.height};
    }
}

} // namespace engine
