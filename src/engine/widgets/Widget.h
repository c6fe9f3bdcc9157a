#pragma once

#include "engine/scene/Node.h"
#include "support/Clock.h"

namespace engine {

class ScrollView;

/// The course of a touch on a widget. Every `Began` is followed by one `Ended` or one `Cancelled`, unless the widget
/// leaves the scene first.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A node that can be pressed, anchored at its centre.
///
/// It takes and swallows the touches inside its box, whatever its opacity, unless it is disabled, hidden, or scrolled
/// out of view. A touch that is released outside the widget, or that scrolls the view the widget lies in, is cancelled.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();

    std::string_view getKind() const override { return "widget"; }

    void setTouchCallback(TouchCallback callback) { m_touchCallback = std::move(callback); }
    /// Controls take touches from the start; panels and image views only when told to.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// A disabled widget takes no touches, and shows it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Whether a finger is on it now.
    bool isPressed() const { return m_pressed; }
    /// Touches that begin before that moment (of `support::Clock::ticks`) are taken and swallowed, but neither press
    /// the widget nor reach its callback: for a control that has just appeared where the player was reaching for
    /// another.
    void ignoreTouchesUntil(support::Clock::Duration moment) { m_ignoresTouchesUntil = moment; }
    /// Whether a touch that began now would be swallowed so.
    bool isIgnoringTouches() const { return support::Clock::ticks() < m_ignoresTouchesUntil; }

    /// Whether a point of the world lies on the widget.
    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }
    /// The nearest scroll view above this widget, or null.
    ScrollView* getScrollView() const;

    void onExit() override;

protected:
    /// Called before the touch callback hears of the same event.
    virtual void onTouch(TouchEvent /*event*/, const Touch& /*touch*/) {}
    /// A completed tap. The inherited function tells the touch callback; an override calls it too.
    virtual void releaseUpEvent();
    /// Called when the widget is pressed, let go, enabled or disabled.
    virtual void updateLook() {}
    /// The view that a drag starting on this widget scrolls, or null.
    virtual ScrollView* getDraggedView() { return getScrollView(); }

    /// Whether the widget would take a touch at this point.
    bool isReachableAt(Vec2 worldPoint) const;
    TouchListener& getListener() const { return *m_listener; }

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool released);
    void finishPress(const Touch& touch, bool tapped);
    void setPressed(bool pressed);
    void notify(TouchEvent event);

    TouchListener* m_listener;
    TouchCallback m_touchCallback;
    bool m_touchEnabled = true;
    bool m_enabled = true;
    bool m_pressed = false;
    /// For as long as the finger is down, even after scrolling has cancelled the press.
    bool m_holdsTouch = false;
    /// From `Began` until `Ended` or `Cancelled`.
    bool m_tracking = false;
    support::Clock::Duration m_ignoresTouchesUntil = support::Clock::Duration::min();
};

} // namespace engine
