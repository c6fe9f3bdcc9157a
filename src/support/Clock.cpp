#include "support/Clock.h"

namespace support {
namespace {

std::atomic<VirtualClock*> g_virtualClock = nullptr;

// Callers use a tick count of 0 for "never", which a real machine does not report either.
constexpr std::chrono::hours kVirtualUptime{1};

} // namespace

Clock::Duration Clock::ticks()
{
    if (const VirtualClock* clock = g_virtualClock)
        return kVirtualUptime + clock->m_elapsed.load();
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

Clock::WallTime Clock::wallTime()
{
    if (const VirtualClock* clock = g_virtualClock)
        return clock->m_start + clock->m_elapsed.load();
    return std::chrono::system_clock::now();
}

std::int64_t Clock::seconds()
{
    return std::chrono::floor<std::chrono::seconds>(wallTime()).time_since_epoch().count();
}

VirtualClock::VirtualClock(Clock::WallTime start) : m_start(start), m_previous(g_virtualClock)
{
    g_virtualClock = this;
}

VirtualClock::~VirtualClock()
{
    g_virtualClock = m_previous;
}

void VirtualClock::advance(Clock::Duration step)
{
    m_elapsed = m_elapsed.load() + step;
}

} // namespace support
