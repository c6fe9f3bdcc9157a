#pragma once

#include <cstdint>

struct lxTimeEvent;

/// Receives the shots of a CLXTimerEvent.
class CTimerOutCallBack {
public:
    static constexpr int kStop = -1;
    static constexpr int kRepeat = 0;

    virtual ~CTimerOutCallBack() = default;
    /// Returns a negative value to stop, kRepeat to fire again after the same period, or the next delay in
    /// milliseconds.
    virtual int TimerOutCallBack(unsigned id) = 0;
};

/// One timer on the network engine's wheel. It fires on the main thread, in the 100 ms steps of the engine's tick.
/// While its callback runs it counts as idle, so the callback may stop or start it, or delete it and return kStop.
class CLXTimerEvent {
public:
    explicit CLXTimerEvent(unsigned id = 0) : m_id(id) {}
    CLXTimerEvent(const CLXTimerEvent&) = delete;
    CLXTimerEvent& operator=(const CLXTimerEvent&) = delete;
    virtual ~CLXTimerEvent() { Stop(); }

    /// Replaces a running shot. A duration of zero or less only stops.
    void Start(int milliseconds);
    void Stop();
    /// Starts again with the last duration.
    void Reset() { Start(m_expire); }
    /// Forgets the wheel's timer without deleting it.
    void Clear() { m_timer = nullptr; }

    void SetId(unsigned id);
    /// The callback is not owned. An id of zero keeps the present one.
    void SetCallback(CTimerOutCallBack* callback, unsigned id = 0);

    bool IsStart() const { return m_timer != nullptr; }
    int GetExpire() const { return m_expire; }
    int GetLeftTime() const;
    lxTimeEvent* GetLxtimeEvent() const { return m_timer; }

    virtual int OnTimeOutFired(unsigned id);

private:
    lxTimeEvent* m_timer = nullptr;
    int m_expire = 0;
    std::uint32_t m_startTime = 0;
    unsigned m_id;
    CTimerOutCallBack* m_callback = nullptr;
};

/// The wall clock in milliseconds, cut to 32 bits.
std::uint32_t TickCount();
