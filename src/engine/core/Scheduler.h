#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

/// What a timer calls: a function that takes either nothing or the seconds since its last call.
class TimerCallback {
public:
    template <class Function>
    requires std::is_invocable_v<Function&, float> || std::is_invocable_v<Function&> TimerCallback(Function function)
    {
        if constexpr (std::is_invocable_v<Function&, float>) {
            m_function = std::move(function);
        } else {
            m_function = [inner = std::move(function)](float) mutable { inner(); };
        }
    }

    void operator()(float seconds) const { m_function(seconds); }

private:
    std::function<void(float)> m_function;
};

/// Timers, and the queue through which other threads reach the main one.
///
/// A timer is known by its target, which is any address, and a key. Scheduling a live key restarts that timer instead
/// of adding a second. A callback may cancel or re-arm any timer, its own included, and may delete its target. A plain
/// object must cancel its timers before it dies; a node uses `Node::schedule` and need not.
///
/// The scheduler exists from first use to the end of the process. Only `post` may be called from another thread.
class Scheduler {
public:
    static Scheduler& instance();

    /// Calls back every `interval` seconds (0: every frame). A positive `firstAfter` replaces the first interval.
    void schedule(const void* target, std::string_view key, float interval, TimerCallback callback,
                  float firstAfter = 0);
    void scheduleOnce(const void* target, std::string_view key, float delay, TimerCallback callback);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// Freezes or thaws the timers that the target has now.
    void setPaused(const void* target, bool paused);
    /// Makes a timer one that looks at the world outside, such as the network, with every frame that comes: it asks
    /// for no frame of its own, so the main loop may rest while nothing else is due.
    void setPolling(const void* target, std::string_view key);

    /// Runs the task on the main thread during the next frame. Tasks run in the order posted.
    void post(std::function<void()> task);

    /// Runs the timers that are due, then the posted tasks. The director calls it once a frame.
    void advance(float seconds);
    /// The seconds until a timer that is not polling is due, or a posted task waits: 0 for one that runs with every
    /// frame, and infinite when there are none.
    double timeUntilDue() const;
    /// Forgets every timer and task.
    void clear();

private:
    struct State;

    Scheduler();
    ~Scheduler();

    std::unique_ptr<State> m_state;
};

} // namespace engine
