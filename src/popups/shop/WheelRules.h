#pragma once

#include "app/HallData.h"

#include <optional>
#include <string>
#include <vector>

/// The arithmetic of the lucky wheel. Angles are degrees, clockwise. With the wheel at 0, sector 1 is under the pointer
/// and the others follow clockwise.
namespace wheel {

inline constexpr int kSectorCount = 8;
inline constexpr float kSectorDegrees = 45;

/// How far the sector, counted from 1, lies from the first.
constexpr float angleOf(int sector)
{
    return kSectorDegrees * (static_cast<float>(sector) - 1);
}

struct Prize {
    int sector = 1;
    int amount = 0;
    /// Its place in the server's list, from 1.
    int place = 1;
    /// Empty when the sector's own picture will do.
    std::string pictureUrl = {};
};

/// Reads the server's "Gifts", leaving out those for sectors that the wheel does not have.
std::vector<Prize> prizesOf(const icSVar& gifts);

/// Where a spin that won the sector comes to rest, or without one between two sectors, in degrees from where the wheel
/// stood at 0 a turn before.
float restingAngle(std::optional<int> sector);

/// Whether midnight has passed since the server last counted the free spins. Times are seconds since 1970.
bool isNewDay(const HallData::LuckyWheel& state, std::int64_t now);

/// The wheel's motion up to its final glide. It counts frames, not seconds: the wheel gains speed until the result is
/// known, and then runs on for a fixed number of frames, so that even an instant answer gives a proper spin.
class Spin {
public:
    void start();
    /// The result has come. A wheel at rest starts turning for it.
    void beginStopping() { m_state = State::Stopping; }

    /// Moves on by one frame. True in the frame in which the glide is due, which does not turn the wheel.
    bool step();
    bool isTurning() const { return m_state != State::Idle; }
    int angle() const { return m_angle; }

    /// How far to glide to bring the sector under the pointer, or without one to rest between two. The next spin starts
    /// from there.
    float glideTo(std::optional<int> sector);
    /// Stands still where a glide to the sector, or to none, would have left it.
    void restOn(std::optional<int> sector);
    /// Stands still at that rotation, as where a glide that is given up has brought the wheel.
    void standAt(float degrees);

private:
    enum class State { Idle, Turning, Stopping };

    static constexpr int kStoppingFrames = 40;

    State m_state = State::Idle;
    int m_angle = 0;
    /// Degrees a frame.
    int m_speed = 0;
    int m_framesLeft = kStoppingFrames;
};

} // namespace wheel
