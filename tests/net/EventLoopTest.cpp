/*
 * Checks the order and timing of the event loop's timers and file events. Callbacks append one
 * letter each to a shared trace, so a single string shows what ran, how often and in which pass.
 * The loop runs on a virtual clock and is pumped without waiting, so nothing depends on real time.
 */
#include "net/EventLoop.h"

#include "tests/net/NetFixture.h"

#include <sys/socket.h>

using namespace std::chrono_literals;

namespace {

class EventLoop : public testing::Test {
protected:
    ~EventLoop() override { aeDeleteEventLoop(loop); }
    int pump() { return aeProcessEvents(loop, kAeAllEvents | kAeDontWait); }

    // Comes before the loop, so that the loop is created in virtual time.
    support::VirtualClock clock;
    aeEventLoop* loop = aeCreateEventLoop(256);
    std::string trace;
};

template <char mark, int result>
int traceTime(aeEventLoop*, long long, void* trace)
{
    *static_cast<std::string*>(trace) += mark;
    // The result is the delay in milliseconds until the next run, or the value that ends the
    // event.
    return result;
}

template <char mark>
void traceFile(aeEventLoop*, int, void* trace, int)
{
    *static_cast<std::string*>(trace) += mark;
}

} // namespace

TEST_F(EventLoop, TimeEventsRepeatOrEndWithTheirFinalizer)
{
    aeCreateTimeEvent(loop, 100, traceTime<'r', 100>, &trace, nullptr);
    const long long once = aeCreateTimeEvent(loop, 150, traceTime<'o', kAeNoMore>, &trace,
                                             [](aeEventLoop*, void* text) { *static_cast<std::string*>(text) += 'f'; });
    for (int step = 0; step < 6; ++step) {
        clock.advance(50ms);
        pump();
        trace += '.';
    }
    // Each dot closes a step of 50 milliseconds: r runs at 100, 200 and 300, and o at 150 with its
    // finalizer in the same pass.
    EXPECT_EQ(trace, ".r.of.r..r.");
    EXPECT_EQ(aeDeleteTimeEvent(loop, once), kAeError);
}

TEST_F(EventLoop, AnEventMadeDuringAPassWaitsForTheNext)
{
    const auto replaceItself = [](aeEventLoop* own, long long id, void* text) {
        aeDeleteTimeEvent(own, id);
        aeCreateTimeEvent(own, 0, traceTime<'n', 0>, text, nullptr);
        // Would mean another run at once, but the event has been deleted, and that takes
        // precedence.
        return 0;
    };
    aeCreateTimeEvent(loop, 0, replaceItself, &trace, nullptr);
    // The new event is due immediately, yet the pass counts only the old one and leaves the trace
    // empty.
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(trace, "n");
}

TEST_F(EventLoop, SettingTheClockBackMakesEverythingDue)
{
    aeCreateTimeEvent(loop, 5000, traceTime<'t', 5000>, &trace, nullptr);
    // Takes over as the current time, an hour back. The timer would then be an hour and five
    // seconds away, but the first pump runs it and the second finds it set anew.
    const support::VirtualClock earlier(support::VirtualClock::kDefaultStart - 1h);
    pump();
    pump();
    EXPECT_EQ(trace, "t");
}

TEST_F(EventLoop, ReadsBeforeItWritesAndForgetsOnlyTheDeletedDirection)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const FileDescriptor near(ends[0]), far(ends[1]);
    // Nobody reads this byte, so the near end stays readable in every pass.
    sendTo(far, "x");
    aeCreateFileEvent(loop, near.get(), kAeWritable, traceFile<'w'>, &trace);
    aeCreateFileEvent(loop, near.get(), kAeReadable, traceFile<'r'>, &trace);
    // A set of n entries holds descriptors 0 to n - 1, so it cannot shrink to the number of one in
    // use.
    EXPECT_EQ(aeResizeSetSize(loop, near.get()), kAeError);
    // The first pass gives "rw" although writing was registered first, the second "r" and the
    // third nothing.
    for (const int mask : {kAeWritable, kAeReadable, kAeNone}) {
        pump();
        aeDeleteFileEvent(loop, near.get(), mask);
    }
    EXPECT_EQ(trace, "rwr");

    EXPECT_EQ(aeCreateFileEvent(loop, 256, kAeReadable, traceFile<'r'>, &trace), kAeError);
    EXPECT_EQ(errno, ERANGE);
}
