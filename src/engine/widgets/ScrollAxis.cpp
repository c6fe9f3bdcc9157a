/*
 * Moves one offset by dragging, coasting or gliding, with at most one of a velocity and a glide
 * active. A drag ends either in a coast or in a glide back from beyond the end. `step` advances
 * whichever motion is active.
 */
#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFriction = 3.2f;        // per second
constexpr float kFrictionBeyondEnd = 36; // per second
constexpr float kRestingSpeed = 24;      // pixels a second
constexpr float kTopSpeed = 4000;        // pixels a second
constexpr float kStretchResistance = 0.4f;
constexpr float kSpringSeconds = 0.3f;

} // namespace

void ScrollAxis::setRange(float range)
{
    range = std::max(range, 0.0f);
    if (range == m_range)
        return;
    m_range = range;
    m_offset = clamped(m_offset);
    // A running glide would otherwise carry the offset back out of the new range.
    if (m_glide) {
        m_glide->from = clamped(m_glide->from);
        m_glide->to = clamped(m_glide->to);
    }
}

void ScrollAxis::stop()
{
    m_velocity = 0;
    m_glide.reset();
}

void ScrollAxis::dragBy(float distance)
{
    stop();
    // Undoes the resistance to find where the finger would be without it. With a range of 100 and
    // an offset of 108, the finger is at 120; 10 more make 130, and the new offset is 112.
    const float finger = clamped(m_offset) + overshoot() / kStretchResistance + distance;
    m_offset = clamped(finger);
    if (m_bounces)
        m_offset += (finger - m_offset) * kStretchResistance;
}

void ScrollAxis::release(float velocity)
{
    if (overshoot() != 0)
        springBack();
    else if (std::abs(velocity) >= kRestingSpeed)
        m_velocity = std::clamp(velocity, -kTopSpeed, kTopSpeed);
}

void ScrollAxis::glideTo(float offset, float seconds)
{
    stop();
    if (seconds > 0)
        m_glide = Glide{m_offset, clamped(offset), seconds, 0};
    else
        m_offset = clamped(offset);
}

void ScrollAxis::glideBy(float distance, float seconds)
{
    // Counts from the target of a running glide, so quick calls add up: two of 90 from 0 lead to
    // 180, not to a little over 90.
    glideTo((m_glide ? m_glide->to : m_offset) + distance, seconds);
}

void ScrollAxis::step(float seconds)
{
    if (m_glide) {
        m_glide->elapsed += seconds;
        const float left = std::max(1 - m_glide->elapsed / m_glide->duration, 0.0f);
        // Fast at first, then easing out: at half the time an eighth of the way is left.
        m_offset = std::lerp(m_glide->to, m_glide->from, left * left * left);
        if (left == 0)
            stop();
    } else if (m_velocity != 0) {
        coast(seconds);
    }
}

float ScrollAxis::clamped(float offset) const
{
    return std::clamp(offset, 0.0f, m_range);
}

void ScrollAxis::coast(float seconds)
{
    const float friction = overshoot() != 0 ? kFrictionBeyondEnd : kFriction;
    const float slowed = m_velocity * std::exp(-friction * seconds);
    // The exact distance covered while the speed decays, so the path does not depend on the frame
    // rate. From 3200 pixels a second, a coast within the range covers less than 1000.
    m_offset += (m_velocity - slowed) / friction;
    m_velocity = slowed;
    if (!m_bounces && overshoot() != 0)
        glideTo(m_offset, 0);
    else if (std::abs(m_velocity) < kRestingSpeed)
        springBack();
}

void ScrollAxis::springBack()
{
    // Within the range this takes no time, and just ends the coast by clearing the velocity.
    glideTo(m_offset, overshoot() != 0 ? kSpringSeconds : 0);
}

} // namespace engine
