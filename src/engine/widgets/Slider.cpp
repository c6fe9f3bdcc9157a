/*
 * Turns the place of a touch along a bar into a whole percentage and lays out the progress picture
 * and the ball from it. The setters, and a change of the pressed or enabled state, lead to
 * `layOut`, which derives everything from the stored percentage. Only touches report to the
 * callback.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 100;

} // namespace

Slider::Slider() : m_progress(Sprite::create()), m_ball(Sprite::create())
{
    // Anchored at its lower left corner, the picture grows to the right from the bar's left end.
    m_progress->setAnchorPoint({});
    addPart(m_progress);
    addPart(m_ball);
}

void Slider::setBarPicture(std::string_view name, ImageSource source)
{
    setMainFrame(findPicture(name, source));
}

void Slider::setProgressPicture(std::string_view name, ImageSource source)
{
    m_progressFrame = findPicture(name, source);
    layOut();
}

void Slider::setBallPictures(std::string_view normal, std::string_view pressed, ImageSource source)
{
    m_ballFrame = findPicture(normal, source);
    m_pressedBallFrame = findPicture(pressed, source);
    layOut();
}

void Slider::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, kFull);
    layOut();
}

bool Slider::hitTest(Vec2 worldPoint) const
{
    // The ball's box is in the slider's own space, so the point is converted before the test.
    return containsWorldPoint(worldPoint) || m_ball->getBoundingBox().contains(toLocal(worldPoint));
}

void Slider::onTouch(TouchEvent event, const Touch& touch)
{
    if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) {
        // Both endings report the same event and leave the percentage as the last movement set it.
        report(SliderEvent::Released);
        return;
    }
    if (event == TouchEvent::Began)
        report(SliderEvent::Grabbed);
    // At 75 on a bar 200 wide the share is 0.375, which rounds to 38 percent. The minimum width
    // avoids a division by zero before the bar has a size.
    const float share = std::clamp(toLocal(touch.location).x / std::max(getContentSize().width, 1.0f), 0.0f, 1.0f);
    const int percent = static_cast<int>(std::lround(share * kFull));
    // A touch goes on after the slider is disabled, for instance by the `Grabbed` callback just
    // called, but then no longer moves the ball.
    if (percent != m_percent && isEnabled()) {
        setPercent(percent);
        report(SliderEvent::PercentChanged);
    }
}

void Slider::layOut()
{
    const Size size = getContentSize();
    const float share = static_cast<float>(m_percent) / kFull;

    SpriteFrame reached = m_progressFrame;
    // Cuts the picture instead of squeezing it: at 40 percent, a frame 300 wide shows its first
    // 120 on 40 percent of the bar.
    reached.rect.width *= share;
    m_progress->setVisible(m_percent > 0 && m_progress->setFrame(reached));
    m_progress->setContentSize({size.width * share, size.height});

    m_ball->setFrame(isPressed() && m_pressedBallFrame ? m_pressedBallFrame : m_ballFrame);
    m_ball->setPosition(size.width * share, size.height / 2);
    m_ball->setColor(isEnabled() ? kWhite : kDisabledTint);
}

void Slider::report(SliderEvent event)
{
    if (const SlideCallback callback = m_slideCallback)
        callback(this, event);
}

} // namespace engine
