/*
 * Tests that a virtual clock stands still until it is advanced, and that a nested one gives the
 * time back to the outer one when its scope ends.
 */
#include "support/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using support::Clock;
using support::VirtualClock;

TEST(Clock, AVirtualClockMovesOnlyWhenAdvancedAndHandsBackWhenItDies)
{
    VirtualClock outer;
    const Clock::Duration start = Clock::ticks();
    outer.advance(90s);
    EXPECT_EQ(Clock::ticks() - start, 90s);
    {
        const VirtualClock inner(VirtualClock::kDefaultStart + 24h);
        EXPECT_EQ(Clock::wallTime(), VirtualClock::kDefaultStart + 24h);
    }
    // The outer clock kept its own 90 seconds while the inner one stood 24 hours ahead.
    EXPECT_EQ(Clock::wallTime(), VirtualClock::kDefaultStart + 90s);
}
