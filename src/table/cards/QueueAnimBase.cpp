/*
 * Ties an animation's timers to the object itself, so that they can be dropped together, and
 * passes the turn back to the queue.
 */
#include "table/cards/QueueAnimBase.h"

#include "table/cards/SeqAnimationManager.h"

void CQueueAnimBase::finish()
{
    // Without a queue this does nothing, which lets an animation be played on its own.
    if (m_queue)
        m_queue->next();
}

void CQueueAnimBase::startTimer(std::string_view key, float interval, engine::TimerCallback callback)
{
    engine::Scheduler::instance().schedule(this, key, interval, std::move(callback));
}

void CQueueAnimBase::after(std::string_view key, float delay, engine::TimerCallback callback)
{
    engine::Scheduler::instance().scheduleOnce(this, key, delay, std::move(callback));
}

void CQueueAnimBase::stopTimer(std::string_view key)
{
    engine::Scheduler::instance().unschedule(this, key);
}

void CQueueAnimBase::stopTimers()
{
    engine::Scheduler::instance().unscheduleAll(this);
}
