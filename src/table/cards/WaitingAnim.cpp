/*
 * Runs a turn's countdown in which the ring's fill, its colour and the star's place all follow one
 * percentage. PlayCounter starts a single fill action, which reports its percentage to
 * CallBackTimerCounter; that colours the ring and turns the pivot on which the star and its
 * sparkle sit. HideCounter ends the countdown, either after the fill or at once when no time is
 * left. Stop puts everything back to the start and has to run before a new countdown, because the
 * star's actions repeat forever.
 */
#include "table/cards/WaitingAnim.h"

#include "app/AudioMusic.h"
#include "engine/actions/Actions.h"
#include "engine/scene/RadialProgress.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/CirProgressFromTo.h"

#include <fmt/format.h>

#include <algorithm>

namespace act = engine::act;

namespace {

// The ring and the way of the star, at the size for which the pictures are drawn.
constexpr float kRingSize = 170;
// Measured in the drawn size, where the ring's radius is 85; the pivot's scale fits it to the real
// size.
constexpr float kOrbit = 82;
/// How much smaller than its track the ring is.
constexpr engine::Size kInset{3, 3};

constexpr int kSparkleFrames = 24;
constexpr float kStarSpin = 2;

constexpr engine::Rgb kGreen{95, 248, 19};
constexpr engine::Rgb kYellow{250, 250, 12};
constexpr engine::Rgb kRed{252, 20, 19};
constexpr float kGreenUntil = 40;
constexpr float kYellowAt = 75;
constexpr float kFull = 100;

// Clamping t holds the end colours: 20 percent gives a negative t in colorAt, and so plain green.
engine::Rgb mix(engine::Rgb from, engine::Rgb to, float t)
{
    const auto channel = [t](float first, float second) {
        return static_cast<std::uint8_t>(first + (second - first) * std::clamp(t, 0.0f, 1.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

engine::Animation sparkling()
{
    engine::Animation animation{.frames = {}, .secondsPerFrame = 1.0f / kSparkleFrames};
    for (int frame = 1; frame <= kSparkleFrames; ++frame)
        animation.addFrame(fmt::format("Waiting/star/star_{}.png", frame));
    return animation;
}

} // namespace

bool CWaitingAnim::init()
{
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/Waiting");
    m_track = engine::Sprite::createWithFrame("Waiting/player_count_down_outround.png");
    m_progress = engine::RadialProgress::create(engine::Sprite::createWithFrame("Waiting/progress_img_big.png"));
    m_star = engine::Sprite::createWithFrame("Waiting/big_star.png");
    m_sparkle = engine::Sprite::createWithFrame("Waiting/star/star_1.png");
    if (!m_track || !m_progress || !m_star || !m_sparkle)
        return false;

    m_progress->setName("ProTimeBarCir");
    m_sparkle->setAnchorPoint({1, 0.5f});
    m_pivot = engine::Node::create();
    m_pivot->addChild(m_star);
    m_pivot->addChild(m_sparkle);
    addChild(m_track);
    addChild(m_progress);
    addChild(m_pivot);
    // Has to follow the creation of the track, ring and pivot, which the override uses without a
    // null check.
    setContentSize({kRingSize, kRingSize});
    return true;
}

void CWaitingAnim::setContentSize(engine::Size size)
{
    const engine::Size ring = size - kInset;
    m_track->setContentSize(size);
    m_progress->setContentSize(ring);
    // A size of 173 leaves a ring of 170 and a scale of 1; the star's orbit shrinks or grows with
    // it.
    m_pivot->setScale(ring.height / kRingSize);
    m_star->setPosition(0, kOrbit);
    m_sparkle->setPosition(0, kOrbit);
}

float CWaitingAnim::shownSeconds(float total)
{
    // Turns of 10, 15 and 20 seconds are shown as 9.5, 13.5 and 18.
    return total - (total <= 10 ? 0.5f : total < 20 ? 1.5f : 2.0f);
}

engine::Rgb CWaitingAnim::colorAt(float percentage)
{
    // At 57.5 percent t is 0.5, halfway from green to yellow.
    if (percentage < kYellowAt)
        return mix(kGreen, kYellow, (percentage - kGreenUntil) / (kYellowAt - kGreenUntil));
    return mix(kYellow, kRed, (percentage - kYellowAt) / (kFull - kYellowAt));
}

void CWaitingAnim::PlayCounter(float total, float elapsed)
{
    const float seconds = shownSeconds(total);
    const float used = std::max(elapsed, 0.0f);
    // Also catches a total of half a second or less, so the division below never meets a zero or
    // negative length.
    if (used >= seconds)
        return HideCounter();

    Stop();
    setVisible(true);
    // For a total of 20 and 9 elapsed, the ring starts at 9 / 18 = 50 percent and fills the rest
    // in 9 seconds.
    const float start = used / seconds * kFull;
    CirProgressFromTo* const fill = CirProgressFromTo::create(seconds - used, start, kFull);
    fill->setCallBack(
        [this](engine::Node*, float percentage, float, engine::Vec2) { CallBackTimerCounter(percentage); });
    m_progress->setPercentage(start);
    m_progress->runAction(act::sequence(fill, act::call([this] { HideCounter(); })));
    // Sets colour and star without waiting for the fill's first report. A countdown that starts at
    // 75 percent or later warns here.
    CallBackTimerCounter(start);

    m_star->runAction(act::forever(act::rotateBy(kStarSpin, 360)));
    m_sparkle->runAction(act::forever(act::animate(sparkling())));
}

void CWaitingAnim::CallBackTimerCounter(float percentage)
{
    m_progress->setColor(colorAt(percentage));
    m_pivot->setRotation(percentage / kFull * 360);
    // The flag is exchanged last, so it is set only when the sound is due; Stop clears it for the
    // next countdown.
    if (m_warns && percentage >= kYellowAt && !std::exchange(m_isPlayEffected, true))
        playSound(Sound::Countdown);
}

void CWaitingAnim::Stop()
{
    m_isPlayEffected = false;
    m_progress->stopAllActions();
    m_progress->setPercentage(0);
    m_star->stopAllActions();
    m_star->setRotation(0);
    m_sparkle->stopAllActions();
    m_pivot->setRotation(0);
}

void CWaitingAnim::HideCounter()
{
    setVisible(false);
    Stop();
}
