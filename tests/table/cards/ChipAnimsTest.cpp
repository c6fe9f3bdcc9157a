/*
 * Checks how chips move: a bet from a seat to its place, the sweep of bets into the pot, the
 * payout to a winner and the splitting of pots. Callbacks add letters to a shared log, so one
 * string shows both the order of events and how often each came. Several tests clear the queue
 * midway, because an animation that is cut short must still leave the final state and report its
 * end.
 */
#include "table/cards/ChipsDivideAnim.h"
#include "table/seats/Counter.h"
#include "table/seats/Player.h"
#include "tests/table/cards/FeltFixture.h"

#include <algorithm>

namespace {

constexpr engine::Vec2 kSeat{100, 100};
constexpr engine::Vec2 kBetPlace{300, 200};

class ChipAnims : public FeltFixture {
protected:
    CCounter* addStack(int amount) { return add(CCounter::create(amount, CCounter::kDefaultLimit, false)); }

    static auto shownChips(const CCounter* stack)
    {
        // Chips still in flight are hidden in the stack, so this counts those that have landed.
        return std::ranges::count_if(stack->getChipsMap(), &engine::Node::isVisible);
    }

    /// Queues the payout of a pot to one seat, which logs "c" for the cards, "s" for its start and "e" for its end.
    void payOut(int amount, bool afterRiver)
    {
        CPlayer* const winner = add(CPlayer::create(1));
        winner->InitChipCounter(felt);
        label = add(engine::Node::create());
        // The lambda takes any arguments and returns true, so one helper serves all three
        // callbacks of the payout.
        const auto note = [this](char event) { return [=, this](auto&&...) { return log += event, true; }; };
        queue.addAnim({afterRiver,
                       addStack(amount),
                       label,
                       nullptr,
                       amount,
                       1,
                       {winner},
                       {GameWinerInfo_S{}},
                       note('c'),
                       note('s'),
                       note('e')});
    }

    engine::Node* label = nullptr;
    std::string log;
};

} // namespace

TEST_F(ChipAnims, ABetFliesChipByChipOverTheOldOneAndRestsBeforeTheQueueMovesOn)
{
    CCounter* const stack = addStack(10);
    // This reference keeps the old chip alive after the stack drops it, so that it can still be
    // asked whether it is running.
    const engine::Ref oldChip = stack->getChipsMap().front();
    queue.addAnim(stack, kSeat, kBetPlace, 0.2f, 37, [this] { log += 'e'; });
    watchQueue();

    advance(0.2f);
    EXPECT_EQ(shownChips(stack), 2);
    EXPECT_TRUE(oldChip->isRunning());
    EXPECT_EQ(log, "");

    advance(0.4f);
    EXPECT_EQ(log, "e");
    EXPECT_EQ(stack->getPosition(), kBetPlace);
    EXPECT_FALSE(oldChip->isRunning());
    // The bet has reported its end by 0.6 s, but the queue waits for a short rest and moves on by
    // 1.1 s.
    EXPECT_FALSE(queueMovedOn);

    advance(0.5f);
    EXPECT_TRUE(queueMovedOn);
    EXPECT_EQ(log, "e");
}

TEST_F(ChipAnims, ABetThatIsCutShortLandsWholeAndReportsOnce)
{
    // The first time falls within the flight, the second in the rest after the end was reported.
    // In both cases the log must hold one "e", not two.
    for (const float seconds : {0.1f, 0.7f}) {
        CCounter* const stack = addStack(0);
        log.clear();
        queue.addAnim(stack, kSeat, kBetPlace, 0.2f, 37, [this] { log += 'e'; });
        advance(seconds);
        queue.clear();
        advance(1);
        EXPECT_EQ(log, "e") << seconds;
        EXPECT_EQ(shownChips(stack), 4);
        EXPECT_EQ(stack->getPosition(), kBetPlace);
    }
}

TEST_F(ChipAnims, TheSweepLetsGoOfTheBetsBeforeItReportsItsEnd)
{
    CCounter* const stack = addStack(50);
    queue.addAnim(
        kBetPlace, {stack}, [this] { log += 's'; }, [=] { stack->setPosition(kSeat); });
    watchQueue();
    advance(0.4f);
    EXPECT_EQ(log, "s");
    EXPECT_GT(stack->getPosition().x, 0);
    EXPECT_FALSE(queueMovedOn);
    advance(0.4f);
    EXPECT_TRUE(queueMovedOn);
    // The end callback moved the stack back to the seat. If the sweep still held the stack at that
    // point, it would overwrite this position.
    EXPECT_EQ(stack->getPosition(), kSeat);
}

TEST_F(ChipAnims, AShowdownsPayoutLeavesTimeToReadTheCards)
{
    payOut(37, true);
    watchQueue();
    // After the river the chips wait: the cards are shown at once, but the payout starts only
    // between 2.5 and 3.5 s.
    advance(2.5f);
    EXPECT_EQ(log, "c");
    advance(1);
    EXPECT_EQ(log, "cs");
    EXPECT_TRUE(findNode("AssignHalo")->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(queueMovedOn);
    advance(0.4f);
    EXPECT_EQ(log, "cse");
    EXPECT_FALSE(findNode("AssignHalo")->isVisible());
    EXPECT_TRUE(queueMovedOn);
}

TEST_F(ChipAnims, APayoutThatIsCutShortEndsOnceAndLeavesNothingRunning)
{
    payOut(37, false);
    // The payout is already playing, so its node of flying chips is in this count; clearing the
    // queue must remove just that one.
    const std::size_t withFlyingChips = felt->getChildren().size();
    advance(0.6f);
    queue.clear();
    EXPECT_EQ(felt->getChildren().size(), withFlyingChips - 1);
    advance(2);
    EXPECT_EQ(log, "cse");
}

TEST_F(ChipAnims, AnEmptyPotDoesNotHoldUpTheQueue)
{
    payOut(0, true);
    watchQueue();
    // Without any time passing, the payout of nothing ends, skipping the cards and the start.
    EXPECT_EQ(log, "e");
    EXPECT_TRUE(queueMovedOn);
}

TEST_F(ChipAnims, ThePotsAreSplitWhenTheTallestColumnHasGrown)
{
    CChipsDivideAnim split;
    // This animation runs without the queue. Its delegate is called once for all three pots, not
    // once for each.
    split.setDelegate([this] { log += 'e'; });
    split.play({{0, 0, 30}, {100, 0, 88}, {200, 0, 5}});
    advance(0.53f);
    EXPECT_EQ(log, "");
    advance(1);
    EXPECT_EQ(log, "e");
}
