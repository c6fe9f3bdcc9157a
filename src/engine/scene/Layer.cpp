/*
 * Gives layers their size and touch wiring, and lets a colour layer fill its content box.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    placeByCorner();
    setAnchorPoint(kAnchorCenter);
    // Read once, here: a design size set later does not resize layers that already exist.
    Node::setContentSize(Director::instance().getVisibleSize());
}

TouchListener* Layer::listenForTouches()
{
    TouchListener* const listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    // Reads the flag through the listener at each turn of the wheel, so a later change of
    // `swallows` counts. The listener holds this function itself, so the pointer does not outlive
    // it.
    listener->onWheel = [listener](Vec2, Vec2) { return listener->swallows; };
    return listener;
}

ColorLayer* ColorLayer::create(Rgba color)
{
    return makeWith<ColorLayer>([&](ColorLayer& layer) { return layer.initWithColor(color); });
}

ColorLayer::ColorLayer()
{
    Node::setOpacity(0);
}

bool ColorLayer::initWithColor(Rgba color)
{
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
    return true;
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    list.addFrame({}, {{}, Node::getContentSize()}, toWorld, color);
}

} // namespace engine
