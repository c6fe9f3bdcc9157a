/*
 * Shows a message on a rounded panel in the middle of the screen, with a turning spinner if asked,
 * and fades it out after a while. ShowTipStatus() and ShowTipInProcess() create the panel, fill it
 * and let showInTheMiddle() place it. Filling starts with addText(), because the measured text
 * sets m_hudSize, from which the background and then the spinner take their places. A time of 0
 * starts no fade, so the panel stays until something else removes it.
 */
#include "ui/widgets/ProcessHUD.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// On the same parent, this lies above popupZ::kHighest but below kCoinShower and kGain.
constexpr int kTipZOrder = 80000;
// The theme's night blue and gold.
constexpr Rgba kPanelColor{18, 27, 48, 255};
constexpr Rgb kAccentColor{255, 217, 107};
constexpr std::uint8_t kRimOpacity = 180;
constexpr float kRimWidth = 2;
constexpr float kPanelToText = 1.1f;
/// Of the screen's width. A longer text wraps.
constexpr float kMaxTextShare = 0.7f;

constexpr int kSpokes = 12;
// 360 / 12 = 30 degrees, both the gap between spokes and the turn of one animation step.
constexpr float kSpokeDegrees = 360.0f / kSpokes;

ZelcoProcessHUD* showInTheMiddle(ZelcoProcessHUD* panel, Node* parent, const std::string& name)
{
    panel->setPosition(Director::instance().getVisibleSize().center());
    panel->setName(name);
    if (parent) {
        // Removing the namesake first means a new message replaces the old one instead of covering
        // it. Without a parent, adding the panel is left to the caller.
        parent->removeChildByName(name);
        parent->addChild(panel, kTipZOrder);
    }
    return panel;
}

} // namespace

bool ZelcoProcessHUD::init()
{
    setAnchorPoint(kAnchorCenter);
    // The fade runs on the panel alone; this passes its opacity on to the text, background and
    // spinner.
    setCascadeOpacity(true);
    return true;
}

void ZelcoProcessHUD::AddProcessHUD(const std::string& text, float seconds)
{
    constexpr float kFadeSeconds = 1.2f;
    constexpr float kLeastDelay = 1;

    addText(text, 0);
    // The fade is part of the time: 5 seconds are 3.8 of waiting and 1.2 of fading. The least
    // delay makes the shortest showing 2.2 seconds, even if 1 was asked for.
    if (seconds != 0)
        fadeAway(std::max(seconds - kFadeSeconds, kLeastDelay), kFadeSeconds);
}

void ZelcoProcessHUD::AddIndorProcessHUD(const std::string& text, float seconds)
{
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kShortDelay = 0.2f;

    // Moves the text below the middle to leave room for the spinner above it.
    addText(text, -hudDefaultSize.height / 4);
    AddChrMum();
    // 2 seconds are 1.5 of waiting and 0.5 of fading. A time below 0.5 would give a negative
    // delay, so 0.2 is used and the panel lasts 0.7 seconds.
    if (seconds != 0)
        fadeAway(seconds < kFadeSeconds ? kShortDelay : seconds - kFadeSeconds, kFadeSeconds);
}

void ZelcoProcessHUD::StopMum()
{
    if (m_pMumNode)
        m_pMumNode->stopAllActions();
}

void ZelcoProcessHUD::addText(const std::string& text, float y)
{
    Label* const label = Label::create(text, hudDefaultFontSize);
    label->setBold(true);
    const float maxWidth = Director::instance().getVisibleSize().width * kMaxTextShare;
    // Only a text that is too wide gets a fixed width, so a short one keeps its own size. On a
    // screen 1280 wide the limit is 896.
    if (label->getContentSize().width > maxWidth)
        label->setDimensions({maxWidth, 0});
    label->setName("TipText");
    label->setAlignment(HAlign::Center, VAlign::Center);
    label->setPosition(0, y);

    m_hudSize = label->getContentSize() * kPanelToText;
    // The background is added before the label so that the text lies on top of it.
    AddRectBG();
    addChild(label);
}

void ZelcoProcessHUD::AddRectBG()
{
    // The enlarged size is stored back, because AddChrMum() places the spinner by the panel's real
    // height.
    m_hudSize = {std::max(m_hudSize.width, hudDefaultSize.width), std::max(m_hudSize.height, hudDefaultSize.height)};
    // Whole numbers keep the edges sharp: a width of 331 puts the left edge at -165, not -165.5.
    const Vec2 corner{std::trunc(-m_hudSize.width / 2), std::trunc(-m_hudSize.height / 2)};
    const Vec2 rim{kRimWidth, kRimWidth};
    // The rim is a larger rectangle underneath, showing 2 units on every side. Its radius grows by
    // the same 2, so both outlines curve about the same centres.
    DrawRoundedRect({corner - rim, {m_hudSize.width + 2 * rim.x, m_hudSize.height + 2 * rim.y}},
                    hudDefRectR + kRimWidth, withAlpha(kAccentColor, kRimOpacity));
    DrawRoundedRect({corner, m_hudSize}, hudDefRectR, kPanelColor);
}

void ZelcoProcessHUD::DrawRoundedRect(const Rect& rect, float radius, Rgba color)
{
    constexpr int kArcSteps = 8;
    // The corners of this smaller rectangle are the centres of the four arcs. The radius must not
    // exceed half the shorter side, or the size turns negative.
    const Rect inner{rect.x + radius, rect.y + radius, rect.width - 2 * radius, rect.height - 2 * radius};
    // The order must match the angles below: the arcs start at 0, 90, 180 and 270 degrees. In
    // another order the outline would cross itself.
    const Vec2 arcCentres[] = {
        {inner.right(), inner.top()}, {inner.x, inner.top()}, inner.origin(), {inner.right(), inner.y}};

    std::vector<Vec2> outline;
    float quarterStart = 0;
    for (const Vec2 centre : arcCentres) {
        // Both ends of an arc are included, 9 points per corner and 36 in all; the straight sides
        // arise between the end of one arc and the start of the next.
        for (int step = 0; step <= kArcSteps; ++step)
            outline.push_back(centre + Vec2{radius, 0}.rotated(toRadians(quarterStart + 90.0f * step / kArcSteps)));
        quarterStart += 90;
    }

    DrawNode* const background = DrawNode::create();
    background->fillPolygon(outline, color);
    addChild(background);
}

void ZelcoProcessHUD::AddChrMum()
{
    constexpr float kInnerRadius = 20;
    constexpr float kOuterRadius = 35;
    constexpr float kSpokeRadius = 4;
    constexpr float kSecondsPerSpoke = 0.2f;

    DrawNode* const spinner = DrawNode::create();
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const Vec2 direction = Vec2{1, 0}.rotated(toRadians(spoke * kSpokeDegrees));
        // The opacity rises around the circle to give the spinner a tail: spokes 0 and 1 have a
        // tenth, spoke 5 half, and 10 and 11 all of it.
        const Rgba color = withAlpha(kAccentColor, static_cast<std::uint8_t>(kOpaque * std::clamp(spoke, 1, 10) / 10));
        spinner->fillSegment(direction * kInnerRadius, direction * kOuterRadius, kSpokeRadius, color);
    }
    spinner->setName("TipSpinner");
    spinner->setPosition(0, std::trunc(m_hudSize.height / 4 - 15));
    // At 0.2 seconds per spoke, a full turn takes 2.4 seconds.
    spinner->runAction(act::forever(act::rotateBy(kSecondsPerSpoke, kSpokeDegrees)));

    // A second call replaces the spinner, so m_pMumNode refers to the one on show, which StopMum()
    // has to reach.
    removeChild(std::exchange(m_pMumNode, spinner));
    addChild(spinner);
}

void ZelcoProcessHUD::fadeAway(float delay, float fadeSeconds)
{
    // The spinner is halted before the fade starts. Panels without one take this path too, which
    // is why StopMum() checks for null.
    runAction(act::sequence(act::delay(delay), act::call([this] { StopMum(); }), act::fadeOut(fadeSeconds),
                            act::call([this] { DisAppear(); })));
}

ZelcoProcessHUD* ShowTipStatus(const std::string& text, float seconds, Node* parent, const std::string& name)
{
    ZelcoProcessHUD* const panel = ZelcoProcessHUD::create();
    panel->AddProcessHUD(text, seconds);
    return showInTheMiddle(panel, parent, name);
}

ZelcoProcessHUD* ShowTipInProcess(const std::string& text, float seconds, Node* parent, const std::string& name)
{
    ZelcoProcessHUD* const panel = ZelcoProcessHUD::create();
    panel->AddIndorProcessHUD(text, seconds);
    return showInTheMiddle(panel, parent, name);
}
