#include "net/TimerWheel.h"

#include "support/Clock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <list>

namespace {

using Tick = std::int64_t;
using Slot = std::list<lxTimeEvent>;

} // namespace

/// A timer is always in one list, and moves between lists by splicing, so its address never changes.
struct lxTimeEvent {
    int id;
    Tick due;
    Tick period;
    lxTimeProc handler;
    void* data;
    Slot* slot = nullptr;
    Slot::iterator place{};
};

namespace {

constexpr int kTickMs = 10;
constexpr int kNearBits = 8;
constexpr int kFarBits = 6;
constexpr int kFarLevels = 4;
constexpr Tick kNearMask = (1 << kNearBits) - 1;
constexpr Tick kFarMask = (1 << kFarBits) - 1;
constexpr Tick kLongestDelay = 0xFFFFFFFF;

Tick presentTick()
{
    return support::Clock::ticks() / std::chrono::milliseconds(kTickMs);
}

constexpr int shiftOf(int farLevel)
{
    return kNearBits + farLevel * kFarBits;
}

void move(lxTimeEvent& timer, Slot& slot)
{
    slot.splice(slot.end(), *timer.slot, timer.place);
    timer.slot = &slot;
}

void moveAll(Slot& from, Slot& to)
{
    while (!from.empty())
        move(from.front(), to);
}

class Wheel {
public:
    /// Timers that are already armed keep what was left of their time.
    void start()
    {
        Slot armed;
        for (Slot& slot : m_near)
            moveAll(slot, armed);
        for (auto& level : m_far)
            for (Slot& slot : level)
                moveAll(slot, armed);
        const Tick now = presentTick();
        for (lxTimeEvent& timer : armed)
            timer.due = std::min(timer.due, now + timer.period);
        m_current = now;
        insertAll(armed);
        m_running = true;
    }

    void stop() { m_running = false; }

    lxTimeEvent* add(const lxTimeEvent& record)
    {
        Slot fresh{record};
        lxTimeEvent& timer = fresh.front();
        timer.slot = &fresh;
        timer.place = fresh.begin();
        insert(timer);
        return &timer;
    }

    void advance()
    {
        for (const Tick now = presentTick(); m_running && m_current <= now;) {
            if ((m_current & kNearMask) == 0)
                cascade();
            Slot due;
            moveAll(m_near[m_current++ & kNearMask], due);
            while (m_running && !due.empty())
                fire(due.front());
            insertAll(due);
        }
    }

private:
    void insert(lxTimeEvent& timer)
    {
        timer.due = std::clamp(timer.due, m_current, m_current + kLongestDelay);
        const Tick delay = timer.due - m_current;
        if (delay <= kNearMask)
            return move(timer, m_near[timer.due & kNearMask]);
        int level = 0;
        while (delay >> shiftOf(level + 1) != 0)
            ++level;
        move(timer, m_far[level][(timer.due >> shiftOf(level)) & kFarMask]);
    }

    void insertAll(Slot& timers)
    {
        while (!timers.empty())
            insert(timers.front());
    }

    /// Spreads the next slot of each level that has come round over the levels below it.
    void cascade()
    {
        for (int level = 0; level < kFarLevels; ++level) {
            const Tick index = (m_current >> shiftOf(level)) & kFarMask;
            Slot taken;
            moveAll(m_far[level][index], taken);
            insertAll(taken);
            if (index != 0)
                break;
        }
    }

    void fire(lxTimeEvent& timer)
    {
        // The list releases the timer unless it is armed again; it is empty when the handler has deleted the timer.
        Slot firing;
        move(timer, firing);
        const int result = timer.handler(timer.data);
        if (result < 0 || firing.empty())
            return;
        timer.due = presentTick() + (result == 0 ? timer.period : result / kTickMs);
        insert(timer);
    }

    std::array<Slot, kNearMask + 1> m_near;
    std::array<std::array<Slot, kFarMask + 1>, kFarLevels> m_far;
    Tick m_current = presentTick();
    bool m_running = false;
};

Wheel& wheel()
{
    // Never destroyed: timers that belong to static objects are stopped late.
    static auto* instance = new Wheel;
    return *instance;
}

} // namespace

void lxInitTimerSystem()
{
    wheel().start();
}
void lxExitTimerSystem()
{
    wheel().stop();
}
void lxProcessTimerEvents()
{
    wheel().advance();
}

lxTimeEvent* lxCreateTimeEvent(int id, unsigned long milliseconds, lxTimeProc handler, void* data)
{
    const auto period = static_cast<Tick>(milliseconds / kTickMs);
    return wheel().add({id, presentTick() + period, period, handler, data});
}

int lxDeleteTimeEvent(lxTimeEvent* timer)
{
    if (timer)
        timer->slot->erase(timer->place);
    return 0;
}

void lxSetTimerID(lxTimeEvent* timer, int id)
{
    if (timer)
        timer->id = id;
}

int lxGetTimerID(const lxTimeEvent* timer)
{
    return timer ? timer->id : 0;
}
