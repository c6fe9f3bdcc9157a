#include "ui/widgets/GlobalSchedule.h"

#include "engine/core/Scheduler.h"

using engine::Scheduler;

void GlobalSchedule::start(float interval, float delay)
{
    stop();
    Scheduler::instance().schedule(&m_callBack, "tick", interval, globalUpdate, delay);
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
    if (m_callBack)
        m_callBack(seconds);
}
