/*
 * Ties a timer object to the engine's wheel: Start creates a wheel timer that carries this object,
 * on_timer_fired leads the shot back to it, and the result of OnTimeOutFired goes back to the
 * wheel. m_timer marks a pending shot.
 */
#include "net/LXTimerEvent.h"

#include "net/NetTime.h"
#include "net/TimerWheel.h"

namespace {

int on_timer_fired(void* data)
{
    auto* timer = static_cast<CLXTimerEvent*>(data);
    return timer->OnTimeOutFired(lxGetTimerID(timer->GetLxtimeEvent()));
}

} // namespace

std::uint32_t TickCount()
{
    return static_cast<std::uint32_t>(mstime());
}

void CLXTimerEvent::Start(int milliseconds)
{
    Stop();
    if (milliseconds <= 0)
        return;
    m_expire = milliseconds;
    m_timer = lxCreateTimeEvent(static_cast<int>(m_id), milliseconds, on_timer_fired, this);
    m_startTime = TickCount();
}

void CLXTimerEvent::Stop()
{
    lxDeleteTimeEvent(m_timer);
    Clear();
}

void CLXTimerEvent::SetId(unsigned id)
{
    m_id = id;
    lxSetTimerID(m_timer, static_cast<int>(id));
}

void CLXTimerEvent::SetCallback(CTimerOutCallBack* callback, unsigned id)
{
    m_callback = callback;
    if (id != 0)
        SetId(id);
}

int CLXTimerEvent::GetLeftTime() const
{
    // Unsigned subtraction survives the wrap of the 32-bit clock: from 0xFFFFFFF0 to 0x10 it gives
    // 32 ms.
    const std::uint32_t elapsed = TickCount() - m_startTime;
    return IsStart() && elapsed < static_cast<std::uint32_t>(m_expire) ? m_expire - static_cast<int>(elapsed) : 0;
}

int CLXTimerEvent::OnTimeOutFired(unsigned id)
{
    lxTimeEvent* const firing = m_timer;
    // Cleared first, so that a Stop in the callback does not reach the timer that is firing.
    Clear();
    // After a negative result no member is touched, which lets the callback delete this object.
    const int result = m_callback ? m_callback->TimerOutCallBack(id) : CTimerOutCallBack::kStop;
    // A shot that the callback has started takes the place of this one.
    if (result < 0 || IsStart())
        return CTimerOutCallBack::kStop;
    m_timer = firing;
    m_startTime = TickCount();
    return result;
}
