#pragma once

// A single-threaded event loop over epoll: a read and a write handler for each socket, and a few time events on the
// wall clock. A handler may add and delete any event, its own included.

struct aeEventLoop;

inline constexpr int kAeOk = 0;
inline constexpr int kAeError = -1;
/// A time event's handler returns this to end the event.
inline constexpr int kAeNoMore = -1;

enum AeMask : int { kAeNone = 0, kAeReadable = 1, kAeWritable = 2 };
enum AeFlags : int { kAeFileEvents = 1, kAeTimeEvents = 2, kAeAllEvents = 3, kAeDontWait = 4 };

using aeFileProc = void (*)(aeEventLoop* loop, int fd, void* data, int firedMask);
/// Returns the delay until its next run in milliseconds, or kAeNoMore.
using aeTimeProc = int (*)(aeEventLoop* loop, long long id, void* data);
using aeFinalizerProc = void (*)(aeEventLoop* loop, void* data);
using aeBeforeSleepProc = void (*)(aeEventLoop* loop);

/// Sockets with a number below the set size can be registered. Null on failure.
aeEventLoop* aeCreateEventLoop(int setSize);
void aeDeleteEventLoop(aeEventLoop* loop);
int aeGetSetSize(const aeEventLoop* loop);
/// Fails when a registered socket would fall outside.
int aeResizeSetSize(aeEventLoop* loop, int setSize);

int aeCreateFileEvent(aeEventLoop* loop, int fd, int mask, aeFileProc handler, void* data);
void aeDeleteFileEvent(aeEventLoop* loop, int fd, int mask);
/// Clears a socket's slot without telling epoll.
void aeDeleteEvent(aeEventLoop* loop, int fd);
int aeGetFileEvents(const aeEventLoop* loop, int fd);

/// Returns the event's id.
long long aeCreateTimeEvent(aeEventLoop* loop, long long milliseconds, aeTimeProc handler, void* data,
                            aeFinalizerProc finalizer);
int aeDeleteTimeEvent(aeEventLoop* loop, long long id);

/// One pass: the ready sockets, then the due time events. Returns how many of both there were.
int aeProcessEvents(aeEventLoop* loop, int flags);
/// The before-sleep procedure, then one pass that waits.
int aeRunOnce(aeEventLoop* loop);
/// Repeats aeRunOnce until aeStop.
void aeMain(aeEventLoop* loop);
void aeStop(aeEventLoop* loop);
void aeSetBeforeSleepProc(aeEventLoop* loop, aeBeforeSleepProc procedure);

/// Waits on one socket, outside any loop. Returns the mask that became ready, 0 after the time, or -1.
int aeWait(int fd, int mask, long long milliseconds);
const char* aeGetApiName();
