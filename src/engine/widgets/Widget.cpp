/*
 * Turns raw touches into presses, taps and cancellations, and passes drags on to a scroll view. A
 * touch begins in `beginTouch`, goes through `moveTouch`, and ends in `endTouch` or `onExit`.
 * Holding the touch and tracking the press are separate states, because scrolling cancels the
 * press while the same finger goes on dragging.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

Widget::Widget() : m_listener(addTouchListener())
{
    setAnchorPoint(kAnchorCenter);
    m_listener->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    m_listener->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    m_listener->onEnded = [this](const Touch& touch) { endTouch(touch, true); };
    m_listener->onCancelled = [this](const Touch& touch) { endTouch(touch, false); };
}

void Widget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // The touch itself is still tracked, so lifting the finger from a disabled widget gives
    // `Cancelled` instead of a tap.
    m_pressed = m_pressed && enabled;
    updateLook();
}

ScrollView* Widget::getScrollView() const
{
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor))
            return view;
    }
    return nullptr;
}

void Widget::onExit()
{
    // The rest of the touch will not arrive, and the view must not go on waiting for it.
    if (ScrollView* view = getDraggedView(); view && std::exchange(m_holdsTouch, false))
        view->endDrag();
    m_tracking = false;
    setPressed(false);
    Node::onExit();
}

void Widget::releaseUpEvent()
{
    notify(TouchEvent::Ended);
}

bool Widget::isReachableAt(Vec2 worldPoint) const
{
    if (!m_touchEnabled || !m_enabled || !isVisibleInTree() || !hitTest(worldPoint))
        return false;
    // Each enclosing view must contain the point, since content scrolled out of an outer view is
    // hidden even where an inner view covers it.
    for (const ScrollView* view = getScrollView(); view; view = view->getScrollView()) {
        if (!view->containsWorldPoint(worldPoint))
            return false;
    }
    return true;
}

bool Widget::beginTouch(const Touch& touch)
{
    if (!isReachableAt(touch.location))
        return false;
    m_holdsTouch = true;
    if (ScrollView* view = getDraggedView())
        view->beginDrag();
    // The touch is held already, so it can still scroll the view; without tracking, no press or
    // event follows.
    if (isIgnoringTouches())
        return true;
    m_tracking = true;
    setPressed(true);
    onTouch(TouchEvent::Began, touch);
    notify(TouchEvent::Began);
    return true;
}

void Widget::moveTouch(const Touch& touch)
{
    // Once the view scrolls, the press is cancelled. Later moves still reach the view, but
    // `finishPress` does nothing more.
    if (ScrollView* view = getDraggedView(); view && view->continueDrag(touch))
        finishPress(touch, false);
    if (!m_tracking)
        return;
    // Sliding off the widget lets it up, and sliding back presses it again.
    setPressed(isReachableAt(touch.location));
    onTouch(TouchEvent::Moved, touch);
    notify(TouchEvent::Moved);
}

void Widget::endTouch(const Touch& touch, bool released)
{
    m_holdsTouch = false;
    // Ends the drag before the tap is reported, so the release cannot disturb a scroll that the
    // callback starts.
    if (ScrollView* view = getDraggedView())
        view->endDrag();
    // A finger that has not moved stays on the widget, even if the widget shrank away under it.
    const bool onWidget = touch.location == touch.start || isReachableAt(touch.location);
    finishPress(touch, released && m_pressed && onWidget && isVisibleInTree());
}

void Widget::finishPress(const Touch& touch, bool tapped)
{
    // Clearing the flag before any callback runs ensures one ending at most, even if the callback
    // takes the widget out of the scene.
    if (!std::exchange(m_tracking, false))
        return;
    setPressed(false);
    onTouch(tapped ? TouchEvent::Ended : TouchEvent::Cancelled, touch);
    if (tapped)
        releaseUpEvent();
    else
        notify(TouchEvent::Cancelled);
}

void Widget::setPressed(bool pressed)
{
    // `moveTouch` calls this for each movement, so the look is renewed only on a change.
    if (std::exchange(m_pressed, pressed) != pressed)
        updateLook();
}

void Widget::notify(TouchEvent event)
{
    // A copy, because the callback may replace itself.
    if (const TouchCallback callback = m_touchCallback)
        callback(this, event);
}

} // namespace engine
