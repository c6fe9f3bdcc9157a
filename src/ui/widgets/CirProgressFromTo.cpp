/*
 * Moves a radial progress ring from one percentage to another and reports where its front is. Each
 * update works from the elapsed fraction alone, so nothing carries over between steps.
 */
#include "ui/widgets/CirProgressFromTo.h"

#include "engine/scene/RadialProgress.h"

#include <cmath>

using namespace engine;

CirProgressFromTo* CirProgressFromTo::create(float duration, float from, float to)
{
    return makeWith<CirProgressFromTo>([=](auto& action) { return action.initWithDuration(duration, from, to); });
}

bool CirProgressFromTo::initWithDuration(float duration, float from, float to)
{
    setDuration(duration);
    m_from = from;
    m_to = to;
    // Initialising drops the callback, so setCallBack() has to come afterwards.
    m_callback = {};
    return true;
}

void CirProgressFromTo::update(float t)
{
    constexpr float kDegreesPerPercent = 3.6f;

    auto* const ring = dynamic_cast<RadialProgress*>(getTarget());
    if (!ring)
        return;
    const float percentage = std::lerp(m_from, m_to, t);
    ring->setPercentage(percentage);
    if (m_callback) {
        const float radius = ring->getContentSize().width / 2;
        // For a target 100 wide at 25 percent, the angle is 90 degrees: (0, 50) turns clockwise to
        // (50, 0), and adding the centre gives (100, 50).
        const Vec2 front = Vec2{0, radius}.rotated(-toRadians(percentage * kDegreesPerPercent));
        m_callback(ring, percentage, t, Vec2{radius, radius} + front);
    }
}
