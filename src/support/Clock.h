#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace support {

/// The one source of time. It reads the system's clocks unless a VirtualClock stands in for them. Any thread may ask.
class Clock {
public:
    using Duration = std::chrono::microseconds;
    using WallTime = std::chrono::system_clock::time_point;

    /// Time since an arbitrary start. It never goes back, so it is the one to measure with.
    static Duration ticks();

    /// The date and time of day.
    static WallTime wallTime();

    /// The same in whole seconds since 1970.
    static std::int64_t seconds();
};

/// Replaces the system's clocks for as long as it lives: time then moves only through advance().
class VirtualClock {
public:
    /// Noon UTC on 1 June 2026.
    static constexpr Clock::WallTime kDefaultStart{std::chrono::seconds(1'780'315'200)};

    explicit VirtualClock(Clock::WallTime start = kDefaultStart);
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void advance(Clock::Duration step);

private:
    friend class Clock;

    const Clock::WallTime m_start;
    std::atomic<Clock::Duration> m_elapsed{};
    VirtualClock* const m_previous;
};

} // namespace support
