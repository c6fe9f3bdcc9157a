/*
 * Builds the scroll view, list, page view and plain panel of a layout from their JSON
 * descriptions. The scroll view and the list share one helper for size, background, direction and
 * bounce. All but the panel end in finish(), which also receives the parent; the panel attaches
 * itself.
 */
#include "ui/layout/WidgetBuilders.h"

#include "ui/layout/BuilderSteps.h"

using namespace builder;
using namespace engine;

namespace {

// Acts on "Horizontal" alone; any other text leaves the direction that the view was created with.
void applyScrolling(NodeDescription keys, const std::string& direction, ScrollView* view)
{
    view->setContentSize(keys["Size"].size());
    if (keys["FileData"].exists())
        view->setBackground(pathOf(keys["FileData"]));
    if (direction == "Horizontal")
        view->setDirection(ScrollDirection::Horizontal);
    view->setBounces(true);
}

} // namespace

ScrollView* AddScorllViewByJson(const Json::Value& description, Node* parent)
{
    const NodeDescription keys = description;
    const std::string direction = keys["ScrollDirectionType"].text();
    ScrollView* const view = ScrollView::create();
    applyScrolling(keys, direction, view);
    // Handled here because applyScrolling() does not know "Both", so a list with that text keeps
    // its default direction.
    if (direction == "Both")
        view->setDirection(ScrollDirection::Both);
    view->setInnerSize({keys["InnerNodeSize"]["Width"].number(), keys["InnerNodeSize"]["Height"].number()});
    return finish(keys, view, parent);
}

ListView* AddListViewByJson(const Json::Value& description, Node* parent)
{
    const NodeDescription keys = description;
    ListView* const list = ListView::create();
    // A list without the key becomes horizontal.
    applyScrolling(keys, keys["DirectionType"].exists() ? keys["DirectionType"].text() : "Horizontal", list);
    return finish(keys, list, parent);
}

PageView* AddPageViewByJson(const Json::Value& description, Node* parent)
{
    constexpr float kIndicatorY = 3;
    constexpr Rgb kCurrentPageColor{0, 255, 0};

    PageView* const pages = PageView::create();
    pages->setContentSize(NodeDescription(description)["Size"].size());
    pages->setIndicatorEnabled(true);
    pages->setIndicatorY(kIndicatorY);
    pages->setIndicatorColor(kCurrentPageColor);
    return finish(description, pages, parent);
}

// Skips finish(), so just the size and name are applied. With a null parent the panel comes back
// detached.
Panel* AddLayoutByJson(const Json::Value& description, Node* parent)
{
    const NodeDescription keys = description;
    Panel* const panel = Panel::create();
    panel->setContentSize(keys["Size"].size());
    panel->setName(keys["Name"].text());
    if (parent)
        parent->addChild(panel);
    return panel;
}
