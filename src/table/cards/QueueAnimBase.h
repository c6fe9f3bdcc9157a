#pragma once

#include "engine/core/Scheduler.h"

class CSeqAnimationManager;

/// An animation of the table that can wait its turn in the queue. It is no node: it drives the table's nodes with
/// timers of its own, which end with it.
class CQueueAnimBase {
public:
    CQueueAnimBase() = default;
    CQueueAnimBase(const CQueueAnimBase&) = delete;
    CQueueAnimBase& operator=(const CQueueAnimBase&) = delete;
    virtual ~CQueueAnimBase() { stopTimers(); }

    /// Starts the animation, which calls `finish` once: when it has ended, or at once if it has nothing to show.
    virtual void play() {}
    /// A hook for debugging, called just before the queue deletes a finished animation.
    virtual void print_tag() {}
    /// Stops at once and leaves the table as the animation's end would have.
    virtual void release() {}

    void setAnimationMgr(CSeqAnimationManager* queue) { m_queue = queue; }

protected:
    /// Hands the turn on. The queue deletes this object, so nothing may follow the call.
    void finish();

    void startTimer(std::string_view key, float interval, engine::TimerCallback callback);
    void after(std::string_view key, float delay, engine::TimerCallback callback);
    void stopTimer(std::string_view key);
    void stopTimers();

private:
    CSeqAnimationManager* m_queue = nullptr;
};
