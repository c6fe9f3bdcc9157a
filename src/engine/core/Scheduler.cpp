/*
 * Once a frame, `advance` moves the unpaused timers on, sweeps out the cancelled ones and then
 * runs the posted tasks. A timer is known by its target and key together. Cancelling only sets a
 * flag, so a callback may unschedule any timer, its own included, while the list is being walked.
 * Only the task list is locked: `post` may come from any thread, while the timers belong to one.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Frame times add up with rounding errors, which must not cost an extra frame.
constexpr double kTolerance = 1e-5;

struct Timer {
    const void* target;
    std::string key;
    TimerCallback callback;
    float interval;
    /// The length of the present wait, and how much of it has passed.
    float wait;
    bool repeats;
    double waited = 0;
    bool paused = false;
    bool cancelled = false;
    bool polls = false;

    bool is(const void* otherTarget, std::string_view otherKey) const
    {
        return !cancelled && target == otherTarget && key == otherKey;
    }

    // Calls back once for each full wait that has passed and carries the rest over: with an
    // interval of 0.5, a step of 1.2 calls twice and leaves 0.2. An interval of 0 calls once a
    // frame with the frame's own length.
    void advance(float seconds)
    {
        waited += seconds;
        while (!cancelled && !paused && waited >= wait - kTolerance) {
            const float passed = wait > 0 ? wait : seconds;
            waited = interval > 0 ? waited - wait : 0;
            wait = interval;
            // All state is settled before the callback, which may then schedule the same key anew
            // or cancel a repeating timer.
            cancelled = !repeats;
            callback(passed);
            // Without an interval the loop's condition would hold forever.
            if (interval <= 0)
                return;
        }
    }
};

} // namespace

/// Cancelled timers stay in the list until the end of the pass, since one of them may be the one that is running.
struct Scheduler::State {
    std::vector<std::unique_ptr<Timer>> timers;
    std::mutex taskMutex;
    std::vector<std::function<void()>> tasks;

    void dropCancelledTimers()
    {
        // Destroyed on return, after the list is whole again, because what a callback holds may
        // call the scheduler as it dies.
        std::vector<std::unique_ptr<Timer>> dropped;
        for (auto& timer : timers) {
            if (timer->cancelled)
                dropped.push_back(std::move(timer));
        }
        std::erase(timers, nullptr);
    }

    // Empties the list under the lock, so that the tasks run without it and may post others, which
    // wait for the next frame.
    std::vector<std::function<void()>> takeTasks()
    {
        const std::lock_guard lock(taskMutex);
        return std::exchange(tasks, {});
    }
};

Scheduler::Scheduler() : m_state(std::make_unique<State>()) {}
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::instance()
{
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

// Replaces a live timer of the same target and key. A `firstAfter` of 0 or less makes the first
// wait as long as the interval.
void Scheduler::schedule(const void* target, std::string_view key, float interval, TimerCallback callback,
                         float firstAfter)
{
    unschedule(target, key);
    m_state->timers.push_back(std::make_unique<Timer>(
        Timer{target, std::string(key), std::move(callback), interval, firstAfter > 0 ? firstAfter : interval, true}));
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, float delay, TimerCallback callback)
{
    schedule(target, key, delay, std::move(callback));
    // `schedule` appends, so the last timer is the new one.
    m_state->timers.back()->repeats = false;
}

void Scheduler::unschedule(const void* target, std::string_view key)
{
    for (const auto& timer : m_state->timers)
        timer->cancelled |= timer->is(target, key);
}

void Scheduler::unscheduleAll(const void* target)
{
    for (const auto& timer : m_state->timers)
        timer->cancelled |= timer->target == target;
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const
{
    return std::ranges::any_of(m_state->timers, [&](const auto& timer) { return timer->is(target, key); });
}

// Reaches only timers that exist now; one scheduled later starts unpaused.
void Scheduler::setPaused(const void* target, bool paused)
{
    for (const auto& timer : m_state->timers) {
        if (timer->target == target)
            timer->paused = paused;
    }
}

void Scheduler::setPolling(const void* target, std::string_view key)
{
    for (const auto& timer : m_state->timers) {
        if (timer->is(target, key))
            timer->polls = true;
    }
}

// Gives 0 when a task is waiting or a timer is overdue, and infinity when nothing is to come.
// Paused and polling timers don't count.
double Scheduler::timeUntilDue() const
{
    {
        const std::lock_guard lock(m_state->taskMutex);
        if (!m_state->tasks.empty())
            return 0;
    }
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : m_state->timers) {
        if (!timer->cancelled && !timer->paused && !timer->polls)
            soonest = std::min(soonest, std::max(timer->wait - timer->waited, 0.0));
    }
    return soonest;
}

void Scheduler::post(std::function<void()> task)
{
    const std::lock_guard lock(m_state->taskMutex);
    m_state->tasks.push_back(std::move(task));
}

void Scheduler::advance(float seconds)
{
    // Timers that the callbacks add start with the next frame.
    const std::size_t count = m_state->timers.size();
    // Goes by index, because a callback that schedules may reallocate the list; the timers
    // themselves stay where they are.
    for (std::size_t i = 0; i < count; ++i) {
        if (Timer& timer = *m_state->timers[i]; !timer.paused)
            timer.advance(seconds);
    }
    m_state->dropCancelledTimers();

    for (const auto& task : m_state->takeTasks())
        task();
}

void Scheduler::clear()
{
    std::exchange(m_state->timers, {}).clear();
    m_state->takeTasks();
}

} // namespace engine
