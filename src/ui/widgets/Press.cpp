/*
 * Makes touch callbacks that change a button while it is held and run an action when the tap
 * completes. Each onTap() creates one PressedLook, which records the button's look when a touch
 * begins and puts it back when the touch ends or is cancelled. hide() therefore relies on an
 * earlier show(). Moves in between change nothing.
 */
#include "ui/widgets/Press.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"

#include <memory>

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.15f;
constexpr float kRestoreSeconds = 0.1f;

/// Resizes a button about its middle, where its children stay.
void resize(Widget* button, Size size)
{
    // Growing from 100 x 50 to 120 x 70 moves the middle from (50, 25) to (60, 35), so each child
    // moves by (10, 10) and stays at the same distance from the middle.
    const Vec2 shift = size.center() - button->getContentSize().center();
    button->setContentSize(size);
    for (const auto& child : button->getChildren())
        child->setPosition(child->getPosition() + shift);
}

/// Shows the feedback on a button and remembers how the button looked before.
class PressedLook {
public:
    explicit PressedLook(const PressFeedback& feedback) : m_feedback(feedback) {}

    void show(Widget* button)
    {
        // A quick second press finds the button still on its way back, which is not its own scale.
        if (!m_scaling || m_scaling->getTarget() != button)
            m_scale = {button->getScaleX(), button->getScaleY()};
        // Colour and size change without an animation, so hide() has already restored them in full
        // when a quick second press arrives.
        m_color = button->getColor();
        m_size = button->getContentSize();
        const std::uint8_t shade = m_feedback.shade;
        // The factor applies to the button's own scale: with kGrow, a button at 0.8 grows to 0.92.
        apply(button, m_scale * m_feedback.scale, kGrowSeconds, {shade, shade, shade},
              m_feedback.size.value_or(m_size));
    }

    void hide(Widget* button) { apply(button, m_scale, kRestoreSeconds, m_color, m_size); }

private:
    void apply(Widget* button, Vec2 scale, float seconds, Rgb color, Size size)
    {
        // Only what the feedback changes is written, here and below. A button that is merely
        // darkened keeps its scale and size, even if other code changes them during the press.
        if (m_feedback.scale != 1) {
            // Growing may still be under way when the finger lifts; two scalings at once would
            // both set the scale.
            button->stopAction(m_scaling);
            m_scaling = button->runAction(act::scaleTo(seconds, scale.x, scale.y));
        }
        if (m_feedback.shade != 255)
            button->setColor(color);
        if (m_feedback.size)
            resize(button, size);
    }

    PressFeedback m_feedback;
    ActionRef m_scaling;
    Vec2 m_scale;
    Rgb m_color;
    Size m_size;
};

} // namespace

Widget::TouchCallback onTap(std::function<void()> action, const PressFeedback& feedback)
{
    // Copies of the callback share this object, so the look saved by one is there for another to
    // restore.
    const auto look = std::make_shared<PressedLook>(feedback);
    return [look, sound = feedback.sound, action = std::move(action)](Widget* button, TouchEvent event) {
        if (event == TouchEvent::Began)
            look->show(button);
        else if (event != TouchEvent::Moved)
            look->hide(button);

        if (event != TouchEvent::Ended)
            return;
        if (sound)
            playSound(*sound);
        // The action is the last step, as it may remove the button, which this callback does not
        // use afterwards.
        if (action)
            action();
    };
}

void onTap(Widget* button, std::function<void()> action, const PressFeedback& feedback)
{
    if (button)
        button->setTouchCallback(onTap(std::move(action), feedback));
}

Widget::TouchCallback alsoTinting(Widget::TouchCallback callback, std::function<void(Rgb)> tint)
{
    return [callback = std::move(callback), tint = std::move(tint)](Widget* button, TouchEvent event) {
        callback(button, event);
        tint(button->getColor());
    };
}

void setButtonFrame(Button* button, std::string_view frame)
{
    button->setPictures(frame, frame, {}, ImageSource::Frame);
}
