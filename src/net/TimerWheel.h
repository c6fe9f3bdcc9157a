#pragma once

// The process's hierarchical timing wheel, counted in ticks of 10 ms. Starting, deleting and firing take constant time.
// It does not run by itself: the engine's tick calls lxProcessTimerEvents. Main thread only.

struct lxTimeEvent;

/// Returns a negative value to release the timer, 0 to fire again after the same period, or the next delay in
/// milliseconds.
using lxTimeProc = int (*)(void* data);

void lxInitTimerSystem();
/// No timer fires afterwards. The timers stay with their owners, who delete them as usual.
void lxExitTimerSystem();

lxTimeEvent* lxCreateTimeEvent(int id, unsigned long milliseconds, lxTimeProc handler, void* data);
/// Takes null as well, and may be called from any timer's handler.
int lxDeleteTimeEvent(lxTimeEvent* timer);
void lxSetTimerID(lxTimeEvent* timer, int id);
int lxGetTimerID(const lxTimeEvent* timer);

/// Advances the wheel to the present and fires what has come due.
void lxProcessTimerEvents();
