/*
 * Two actions that place a node relative to where it stood at the start. startWithTarget() records
 * that place, and each update() works from it and not from the node's last position, so the jolts
 * don't add up and the fall keeps to its curve.
 */
#include "ui/widgets/MotionActions.h"

#include "engine/scene/Node.h"
#include "support/Random.h"

#include <cmath>

using namespace engine;

Shake* Shake::createWithStrength(float duration, float strengthX, float strengthY)
{
    return make<Shake>(duration, Vec2{strengthX, strengthY});
}

bool Shake::init(float duration, Vec2 strength)
{
    setDuration(duration);
    m_strength = strength;
    return true;
}

void Shake::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_start = target->getPosition();
}

void Shake::update(float t)
{
    const Vec2 jolt{m_strength.x * support::Random::real(-1, 1), m_strength.y * support::Random::real(-1, 1)};
    getTarget()->setPosition(m_start + jolt * t);
}

void Shake::stop()
{
    if (getTarget())
        getTarget()->setPosition(m_start);
    Action::stop();
}

bool FreeFallBy::init(Vec2 offset)
{
    // In design pixels per second squared.
    constexpr float kGravity = 3000;

    // From h = g * t * t / 2 follows t = sqrt(2h / g): an offset of -1500 gives sqrt(3000 / 3000),
    // a fall of one second.
    setDuration(std::sqrt(2 * std::abs(offset.y) / kGravity));
    m_offset = offset;
    return true;
}

void FreeFallBy::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_start = target->getPosition();
}

bool FreeFallBy::isDone() const
{
    return !getTarget() || getTarget()->getPosition().y <= m_start.y + m_offset.y;
}

void FreeFallBy::update(float t)
{
    // Only the height of the offset is used. Squaring t gives the acceleration: halfway through
    // the time, a quarter of the height is covered.
    getTarget()->setPosition(m_start + Vec2{0, m_offset.y * t * t});
}
