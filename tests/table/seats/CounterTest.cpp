#include "table/seats/Counter.h"

#include "engine/actions/Actions.h"
#include "tests/app/GameFixture.h"
#include "ui/layout/PackTextureMgr.h"

using namespace engine;

namespace {

TEST(CounterSplit, TakesTheLargestChipsUpToTheLimit)
{
    using Coins = std::vector<int>;
    EXPECT_EQ(CCounter::getCoinsNotSame(5, 37), (Coins{24, 25, 26, 27}));
    EXPECT_EQ(CCounter::getCoinsNotSame(5, 999), (Coins{20, 21, 21, 23, 24}));
    EXPECT_EQ(CCounter::getCoinsNotSame(4, 1'999'999'999), (Coins{1, 2, 3, 3}));
    EXPECT_EQ(CCounter::getCoinsNotSame(5, 1), (Coins{28}));
    EXPECT_EQ(CCounter::getCoinsNotSame(5, -20), Coins{});
}

class CounterTest : public GameFixture {
protected:
    void SetUp() override
    {
        reachHall();
        CPackTextureMgr::instance()->LoadPackTexture("SubPack/RoomSprite");
    }
};

TEST_F(CounterTest, ChipsThatWereHandedOverOutliveARedraw)
{
    CCounter* const stack = CCounter::create(999, 0, false);
    ASSERT_EQ(stack->getChipsMap().size(), 5u);
    stack->setAmount(0);
    EXPECT_EQ(stack->getChipsMap().size(), 5u);

    stack->setAmount(3);
    EXPECT_EQ(stack->getChildren().size(), 2u);

    stack->clearCurChip();
    stack->setAmount(100);
    EXPECT_EQ(stack->getChipsMap().size(), 1u);
    stack->releaseDrawMap();
    EXPECT_EQ(stack->getChildren().size(), 2u);
}

TEST_F(CounterTest, ScatteredChipsStopAndStackUpAgain)
{
    CCounter* const stack = CCounter::create(3, 0, true);
    Node* const top = stack->getChipsMap().back();
    top->setPosition(70, 70);
    top->runAction(act::moveBy(1, {10, 10}));

    stack->recoverPos();
    EXPECT_EQ(top->getPosition(), Vec2(0, 5));
    EXPECT_EQ(top->getActionCount(), 0u);
    EXPECT_FALSE(top->isVisible());
}

} // namespace
