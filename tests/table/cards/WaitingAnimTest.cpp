#include "table/cards/WaitingAnim.h"

#include "engine/scene/RadialProgress.h"
#include "tests/table/cards/FeltFixture.h"

using CountdownRing = FeltFixture;

TEST(Countdown, EndsAheadOfTheServerAndTurnsFromGreenToRed)
{
    EXPECT_EQ(CWaitingAnim::shownSeconds(10), 9.5f);
    EXPECT_EQ(CWaitingAnim::shownSeconds(15), 13.5f);
    EXPECT_EQ(CWaitingAnim::shownSeconds(20), 18);
    EXPECT_EQ(CWaitingAnim::colorAt(0), (engine::Rgb{95, 248, 19}));
    EXPECT_EQ(CWaitingAnim::colorAt(40), (engine::Rgb{95, 248, 19}));
    EXPECT_EQ(CWaitingAnim::colorAt(75), (engine::Rgb{250, 250, 12}));
    EXPECT_EQ(CWaitingAnim::colorAt(100), (engine::Rgb{252, 20, 19}));
}

TEST_F(CountdownRing, ResumesWhereTheTurnStandsAndHidesAtItsEnd)
{
    CWaitingAnim* const ring = add(CWaitingAnim::create());
    const auto* const progress = ring->getChildByName<engine::RadialProgress>("ProTimeBarCir");
    ring->PlayCounter(20, 9);
    EXPECT_EQ(progress->getPercentage(), 50);
    advance(4.5f);
    EXPECT_NEAR(progress->getPercentage(), 75, 1);
    advance(4.6f);
    EXPECT_FALSE(ring->isVisible());

    ring->PlayCounter(20, 0);
    EXPECT_TRUE(ring->isVisible());
    // A reconnect may come in the turn's last two seconds.
    ring->PlayCounter(20, 19);
    EXPECT_FALSE(ring->isVisible());
}
