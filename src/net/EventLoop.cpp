/*
 * Keeps one slot per socket number and a map of time events, and turns epoll results and clock
 * readings into handler calls. A waiting pass sleeps in epoll_wait, at most until the nearest due
 * time, then dispatches the ready sockets and runs the time events. Registering and removing a
 * socket go through tellEpoll first and storeMask second. Handlers may alter the loop while it is
 * being walked, so slots and events are looked up again after a handler has run.
 */
#include "net/EventLoop.h"

#include "net/FileDescriptor.h"
#include "net/NetTime.h"

#include <poll.h>
#include <sys/epoll.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct aeEventLoop {
    struct FileEvent {
        int mask = kAeNone;
        aeFileProc onRead = nullptr;
        aeFileProc onWrite = nullptr;
        void* data = nullptr;
    };
    struct TimeEvent {
        std::int64_t dueMs;
        aeTimeProc handler;
        aeFinalizerProc finalizer;
        void* data;
    };

    FileDescriptor epoll;
    std::vector<FileEvent> files;
    std::vector<epoll_event> fired;
    int registeredCount = 0;
    /// By id, the newest first.
    std::map<long long, TimeEvent, std::greater<>> times;
    long long nextTimeId = 0;
    std::int64_t lastSecond = 0;
    bool stopped = false;
    aeBeforeSleepProc beforeSleep = nullptr;
};

namespace {

constexpr int kWaitForever = -1;

bool isInSet(const aeEventLoop* loop, int fd)
{
    return fd >= 0 && fd < aeGetSetSize(loop);
}

// registeredCount counts the slots with a nonzero mask: going from none to readable adds 1,
// readable to none subtracts 1, and readable to both adds 0.
void storeMask(aeEventLoop* loop, int fd, int mask)
{
    int& stored = loop->files[fd].mask;
    loop->registeredCount += (mask != kAeNone) - (stored != kAeNone);
    stored = mask;
}

bool tellEpoll(aeEventLoop* loop, int fd, int mask)
{
    epoll_event event{};
    event.events = (mask & kAeReadable ? EPOLLIN : 0u) | (mask & kAeWritable ? EPOLLOUT : 0u);
    event.data.fd = fd;
    // The stored mask is still the old one here and tells whether epoll knows the socket, so
    // storeMask must come after this call.
    const int change = loop->files[fd].mask == kAeNone ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
    return epoll_ctl(loop->epoll.get(), mask == kAeNone ? EPOLL_CTL_DEL : change, fd, &event) == 0;
}

int waitTime(const aeEventLoop* loop, int flags)
{
    if (flags & kAeDontWait)
        return 0;
    if (!(flags & kAeTimeEvents) || loop->times.empty())
        return kWaitForever;
    std::int64_t nearest = INT64_MAX;
    for (const auto& [id, event] : loop->times)
        nearest = std::min(nearest, event.dueMs);
    // With the nearest event due at 5000, a clock at 4700 gives 300 ms; at 5200 the difference of
    // -200 becomes 0, since a negative timeout would wait forever.
    return static_cast<int>(std::clamp<std::int64_t>(nearest - mstime(), 0, INT_MAX));
}

// The event is passed by value because a handler may enlarge `fired`, which can move its elements.
// The mask is read again before the write handler, as the read handler may have removed it. A
// function registered for both directions runs once.
void dispatch(aeEventLoop* loop, const epoll_event ready)
{
    const int fd = ready.data.fd;
    const int mask = (ready.events & EPOLLIN ? kAeReadable : 0) |
                     (ready.events & (EPOLLOUT | EPOLLERR | EPOLLHUP) ? kAeWritable : 0);
    aeFileProc justRan = nullptr;
    if (aeGetFileEvents(loop, fd) & mask & kAeReadable) {
        justRan = loop->files[fd].onRead;
        justRan(loop, fd, loop->files[fd].data, mask);
    }
    if ((aeGetFileEvents(loop, fd) & mask & kAeWritable) && loop->files[fd].onWrite != justRan)
        loop->files[fd].onWrite(loop, fd, loop->files[fd].data, mask);
}

int runFileEvents(aeEventLoop* loop, int timeout)
{
    // `fired` has at least as many elements as there are slots, so the slot count is a valid
    // limit. A failed or interrupted wait returns -1 and counts as no events.
    const int count = epoll_wait(loop->epoll.get(), loop->fired.data(), aeGetSetSize(loop), timeout);
    for (int i = 0; i < count; ++i)
        dispatch(loop, loop->fired[i]);
    return std::max(count, 0);
}

int runTimeEvents(aeEventLoop* loop)
{
    const std::int64_t now = mstime();
    // After the clock was set back, running early does less harm than stalling until it has caught up.
    if (now / 1000 < loop->lastSecond) {
        for (auto& [id, event] : loop->times)
            event.dueMs = 0;
    }
    loop->lastSecond = now / 1000;

    int count = 0;
    // Walking down by id survives any change that a handler makes, and leaves new events for the next pass.
    long long id = loop->nextTimeId;
    // With ids 4, 3 and 1, upper_bound(4) finds 3 even if 4 is gone by then. An event added
    // meanwhile gets id 5, which sorts before 4 and is not reached.
    for (auto next = loop->times.begin(); next != loop->times.end(); next = loop->times.upper_bound(id)) {
        id = next->first;
        if (next->second.dueMs > now)
            continue;
        // The handler may delete its own event, so `next` must not be used after this call; the id
        // finds the event again if it still exists.
        const int delay = next->second.handler(loop, id, next->second.data);
        ++count;
        if (delay == kAeNoMore)
            aeDeleteTimeEvent(loop, id);
        else if (const auto kept = loop->times.find(id); kept != loop->times.end())
            kept->second.dueMs = mstime() + delay;
    }
    return count;
}

} // namespace

aeEventLoop* aeCreateEventLoop(int setSize)
{
    auto loop = std::make_unique<aeEventLoop>();
    loop->epoll = FileDescriptor(epoll_create1(EPOLL_CLOEXEC));
    loop->lastSecond = mstime() / 1000;
    return loop->epoll && aeResizeSetSize(loop.get(), setSize) == kAeOk ? loop.release() : nullptr;
}

void aeDeleteEventLoop(aeEventLoop* loop)
{
    delete loop;
}

int aeGetSetSize(const aeEventLoop* loop)
{
    return static_cast<int>(loop->files.size());
}

int aeResizeSetSize(aeEventLoop* loop, int setSize)
{
    if (setSize <= 0)
        return kAeError;
    for (int fd = setSize; fd < aeGetSetSize(loop); ++fd) {
        if (loop->files[fd].mask != kAeNone)
            return kAeError;
    }
    loop->files.resize(setSize);
    // It never shrinks, because a pass may be walking it.
    loop->fired.resize(std::max(loop->fired.size(), loop->files.size()));
    return kAeOk;
}

int aeCreateFileEvent(aeEventLoop* loop, int fd, int mask, aeFileProc handler, void* data)
{
    if (!isInSet(loop, fd)) {
        errno = ERANGE;
        return kAeError;
    }
    aeEventLoop::FileEvent& file = loop->files[fd];
    // Epoll comes first, so that a refusal leaves the slot as it was.
    if (!tellEpoll(loop, fd, file.mask | mask))
        return kAeError;
    storeMask(loop, fd, file.mask | mask);
    if (mask & kAeReadable)
        file.onRead = handler;
    if (mask & kAeWritable)
        file.onWrite = handler;
    // Both directions share this pointer: registering the second one replaces the data of the
    // first.
    file.data = data;
    return kAeOk;
}

void aeDeleteFileEvent(aeEventLoop* loop, int fd, int mask)
{
    const int present = aeGetFileEvents(loop, fd);
    if (!(present & mask))
        return;
    tellEpoll(loop, fd, present & ~mask);
    storeMask(loop, fd, present & ~mask);
}

void aeDeleteEvent(aeEventLoop* loop, int fd)
{
    if (!isInSet(loop, fd))
        return;
    // Going through storeMask keeps registeredCount right; clearing a registered slot alone would
    // leave it one too high.
    storeMask(loop, fd, kAeNone);
    loop->files[fd] = {};
}

int aeGetFileEvents(const aeEventLoop* loop, int fd)
{
    return isInSet(loop, fd) ? loop->files[fd].mask : kAeNone;
}

long long aeCreateTimeEvent(aeEventLoop* loop, long long milliseconds, aeTimeProc handler, void* data,
                            aeFinalizerProc finalizer)
{
    loop->times[loop->nextTimeId] = {mstime() + milliseconds, handler, finalizer, data};
    return loop->nextTimeId++;
}

int aeDeleteTimeEvent(aeEventLoop* loop, long long id)
{
    // The event is taken out first, so a finalizer that deletes the same id finds nothing and does
    // not run twice.
    const auto event = loop->times.extract(id);
    if (!event)
        return kAeError;
    if (event.mapped().finalizer)
        event.mapped().finalizer(loop, event.mapped().data);
    return kAeOk;
}

int aeProcessEvents(aeEventLoop* loop, int flags)
{
    if (!(flags & kAeAllEvents))
        return 0;
    int count = 0;
    // Without sockets the wait still serves as the sleep until the next time event. It is skipped
    // when the caller will not wait, or asked for file events alone, which would then block
    // forever.
    if (loop->registeredCount > 0 || ((flags & kAeTimeEvents) && !(flags & kAeDontWait)))
        count += runFileEvents(loop, waitTime(loop, flags));
    if (flags & kAeTimeEvents)
        count += runTimeEvents(loop);
    return count;
}

int aeRunOnce(aeEventLoop* loop)
{
    if (loop->beforeSleep)
        loop->beforeSleep(loop);
    return aeProcessEvents(loop, kAeAllEvents);
}

void aeMain(aeEventLoop* loop)
{
    // A stop requested before this point is forgotten; a later one takes effect after the current
    // pass.
    loop->stopped = false;
    while (!loop->stopped)
        aeRunOnce(loop);
}

void aeStop(aeEventLoop* loop)
{
    loop->stopped = true;
}

void aeSetBeforeSleepProc(aeEventLoop* loop, aeBeforeSleepProc procedure)
{
    loop->beforeSleep = procedure;
}

int aeWait(int fd, int mask, long long milliseconds)
{
    pollfd watched{fd, static_cast<short>((mask & kAeReadable ? POLLIN : 0) | (mask & kAeWritable ? POLLOUT : 0)), 0};
    const int result = poll(&watched, 1, static_cast<int>(milliseconds));
    if (result <= 0)
        return result;
    // poll reports errors and hang-ups unasked, so waiting for kAeReadable can also return
    // kAeWritable.
    return (watched.revents & POLLIN ? kAeReadable : 0) |
           (watched.revents & (POLLOUT | POLLERR | POLLHUP) ? kAeWritable : 0);
}

const char* aeGetApiName()
{
    return "epoll";
}
