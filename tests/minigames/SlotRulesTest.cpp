/*
 * Checks the slot machine's betting arithmetic at the limits where its answers change.
 */
#include "minigames/slot/SlotRules.h"

#include <gtest/gtest.h>

TEST(SlotRules, TheBetStaysWithinATwentiethOfTheMoney)
{
    // Bets move by 100. A twentieth of 50,000 is 2500, so 2400 may still rise; a twentieth of
    // 51,999 is below 2600, so 2500 may not.
    const struct {
        int bet;
        std::int64_t money;
        bool canLower, canRaise;
    } cases[] = {
        {100, 100, false, false},         {300, 100, false, false},
        {100, 101, false, true},          {200, 101, true, false},
        {2400, 50'000, true, true},       {2500, 51'999, true, false},
        {999'900, 1LL << 40, true, true}, {1'000'000, 1LL << 40, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slot::canLowerBet(c.bet, c.money), c.canLower) << c.bet << " of " << c.money;
        EXPECT_EQ(slot::canRaiseBet(c.bet, c.money), c.canRaise) << c.bet << " of " << c.money;
    }

    EXPECT_EQ(slot::openingBet(5000, 100'000), 5000);
    // A twentieth is now just under 5000, and the bet drops to 100, not to 4900.
    EXPECT_EQ(slot::openingBet(5000, 99'999), 100);
    EXPECT_EQ(slot::openingBet(-300, 100'000), 100);
}

TEST(SlotRules, TheTopPrizeMayPassThirtyTwoBits)
{
    EXPECT_EQ(slot::topPrize({{1, 5000}, {2, 100}}, 1'000'000), 5'000'000'000);
    EXPECT_EQ(slot::topPrize({{2, 100}}, 500), std::nullopt) << "no figure before the server has given one";
}
