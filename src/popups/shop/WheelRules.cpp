/*
 * Turns the server's wheel data into prizes and moves the wheel frame by frame. A spin gains speed
 * over repeated step() calls until one returns true; glideTo() then gives the distance left and
 * records the resting angle, from which the next spin starts. Between calls the angle is a whole
 * degree from 0 to 359.
 */
#include "popups/shop/WheelRules.h"

#include <algorithm>
#include <cmath>

namespace wheel {
namespace {

constexpr int kFullTurn = 360;
constexpr int kTopSpeed = 30;
/// Keeps a clock that runs a little fast from asking before the server's day has ended.
constexpr int kMidnightGraceSeconds = 2;

} // namespace

std::vector<Prize> prizesOf(const icSVar& gifts)
{
    std::vector<Prize> prizes;
    // A skipped entry still uses up its place, so places may have gaps. A GiftID below 1 counts as
    // sector 1.
    for (int place = 1; place <= gifts.GetSize(); ++place) {
        const icSVar& gift = gifts[place];
        const int sector = std::max(gift["GiftID"].ToInt(), 1);
        if (sector <= kSectorCount)
            prizes.push_back({sector, std::max(gift["GiftNum"].ToInt(), 0), place, gift["GiftURL"].ToString()});
    }
    return prizes;
}

bool isNewDay(const HallData::LuckyWheel& state, std::int64_t now)
{
    return state.infoTime != 0 && now - state.infoTime > state.secondsToMidnight + kMidnightGraceSeconds;
}

void Spin::start()
{
    m_state = State::Turning;
    m_framesLeft = kStoppingFrames;
}

bool Spin::step()
{
    if (m_state == State::Idle)
        return false;
    // Forty calls still turn the wheel, and the forty-first returns true.
    if (m_state == State::Stopping && m_framesLeft-- == 0) {
        m_state = State::Idle;
        m_speed = 0;
        m_framesLeft = kStoppingFrames;
        return true;
    }
    m_speed = std::min(m_speed + 1, kTopSpeed);
    m_angle = (m_angle + m_speed) % kFullTurn;
    return false;
}

float restingAngle(std::optional<int> sector)
{
    return sector ? 2 * kFullTurn - angleOf(*sector) : kFullTurn + kSectorDegrees / 2;
}

float Spin::glideTo(std::optional<int> sector)
{
    // Must precede restOn(), which overwrites the angle. From 100 to sector 3: 720 - 90 - 100 =
    // 530.
    const float glide = restingAngle(sector) - static_cast<float>(m_angle);
    restOn(sector);
    return glide;
}

void Spin::restOn(std::optional<int> sector)
{
    standAt(restingAngle(sector));
}

void Spin::standAt(float degrees)
{
    m_state = State::Idle;
    m_speed = 0;
    m_framesLeft = kStoppingFrames;
    const int angle = static_cast<int>(std::floor(std::fmod(degrees, static_cast<float>(kFullTurn))));
    // Brings a negative rotation into range: -30 becomes 330.
    m_angle = (angle + kFullTurn) % kFullTurn;
}

} // namespace wheel
