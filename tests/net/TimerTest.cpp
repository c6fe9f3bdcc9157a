/*
 * Drives the timers on a virtual clock, so hours of delay pass in an instant. The fixture is
 * itself the callback: it notes the time of each shot and lets the test's own function choose the
 * return value, which decides what the timer does next. Time moves only through pass(), which
 * advances the clock and then processes the wheel.
 */
#include "net/LXTimerEvent.h"
#include "net/TimerWheel.h"
#include "support/Clock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Timer : public testing::Test, public CTimerOutCallBack {
protected:
    Timer()
    {
        // The members are built before this body runs, so the virtual clock already stands when
        // the wheel starts.
        lxInitTimerSystem();
        timer.SetCallback(this, 17);
    }

    int TimerOutCallBack(unsigned id) override
    {
        shots.push_back(now);
        return onShot(id);
    }

    // Shots are noted at the end of the step in which they fire, so the step is the precision of
    // the recorded times.
    void pass(int milliseconds, int step = 10)
    {
        for (const int end = now + milliseconds; now < end;) {
            now += step;
            clock.advance(std::chrono::milliseconds(step));
            lxProcessTimerEvents();
        }
    }

    support::VirtualClock clock;
    int now = 0;
    std::vector<int> shots;
    std::function<int(unsigned)> onShot = [](unsigned) { return kStop; };
    CLXTimerEvent timer;
};

} // namespace

TEST_F(Timer, FiresOnTimeFromEveryLevelOfTheWheel)
{
    // Counted in steps of 10 ms, 2550 and 2560 are 255 and 256 steps, and 163'830 and 163'840 are
    // 16383 and 16384, so the pairs lie on both sides of a power of two.
    for (const int delay : {10, 2550, 2560, 163'830, 163'840, 3'000'000, 11'000'000}) {
        shots.clear();
        const int start = now;
        timer.Start(delay);
        // One leap to 10 ms before the shot. For a delay of 10 no time passes at all.
        pass(delay - 10, std::max(delay - 10, 1));
        EXPECT_EQ(timer.GetLeftTime(), 10);
        pass(50);
        EXPECT_THAT(shots, ElementsAre(start + delay));
        EXPECT_FALSE(timer.IsStart());
    }
}

TEST_F(Timer, TheCallbacksResultChoosesTheNextShot)
{
    // kRepeat keeps the 100 ms period, 250 sets the next delay, and a negative result other than
    // kStop ends the timer too: shots at 100, 200 and 200 + 250 = 450.
    std::deque results{kRepeat, 250, -2};
    onShot = [&](unsigned id) {
        EXPECT_EQ(id, 17u);
        const int result = results.front();
        results.pop_front();
        return result;
    };
    timer.Start(100);
    pass(2000);
    EXPECT_THAT(shots, ElementsAre(100, 200, 450));
    EXPECT_FALSE(timer.IsStart());
}

TEST_F(Timer, ACallbackMayRestartItsTimerAndStopOneThatIsDueWithIt)
{
    CLXTimerEvent other;
    other.SetCallback(this);
    // Both timers are due at 100 and share this callback, so a second entry of 100 would mean that
    // the stopped one still fired. The restart wins over the returned kRepeat: the next shot comes
    // at 100 + 300 = 400.
    onShot = [&](unsigned) {
        other.Stop();
        timer.Start(300);
        return kRepeat;
    };
    timer.Start(100);
    other.Start(100);
    pass(500);
    // The shot at 400 has set another for 700. Starting with zero cancels it, and nothing fires in
    // the second that follows.
    timer.Start(0);
    pass(1000);
    EXPECT_THAT(shots, ElementsAre(100, 400));
}

TEST_F(Timer, NothingFiresAfterTheWheelHasEnded)
{
    timer.Start(100);
    lxExitTimerSystem();
    pass(500);
    EXPECT_THAT(shots, ElementsAre());
}
