/*
 * Runs a single scheduler tick and passes it on to a plain function. The function is read afresh
 * at each tick, so it can be exchanged while the tick runs.
 */
#include "ui/widgets/GlobalSchedule.h"

#include "engine/core/Scheduler.h"

using engine::Scheduler;

void GlobalSchedule::start(float interval, float delay)
{
    stop();
    Scheduler::instance().schedule(&m_callBack, "tick", interval, globalUpdate, delay);
    // It pumps the network, whose messages change the screen through what they start.
    Scheduler::instance().setPolling(&m_callBack, "tick");
}

void GlobalSchedule::stop()
{
    Scheduler::instance().unscheduleAll(&m_callBack);
}

void GlobalSchedule::pause()
{
    Scheduler::instance().setPaused(&m_callBack, true);
}

void GlobalSchedule::resume()
{
    Scheduler::instance().setPaused(&m_callBack, false);
}

void GlobalSchedule::globalUpdate(float seconds)
{
    // Ticks that arrive before a callback is set do nothing.
    if (m_callBack)
        m_callBack(seconds);
}
