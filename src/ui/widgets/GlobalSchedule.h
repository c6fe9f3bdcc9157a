#pragma once

/// The one tick that drives the game's main loop. It belongs to no node, so it keeps running while scenes change.
class GlobalSchedule {
public:
    using Callback = void (*)(float seconds);

    GlobalSchedule() = delete;

    /// Ticks every `interval` seconds (0: every frame), first after `delay`. A second start replaces the first.
    static void start(float interval, float delay);
    static void stop();
    static void pause();
    static void resume();

    /// May be set before or after the start, and outlasts a stop.
    static void setCallBack(Callback callback) { m_callBack = callback; }

private:
    static void globalUpdate(float seconds);

    /// Its address also names the tick in the scheduler.
    static inline Callback m_callBack = nullptr;
};
