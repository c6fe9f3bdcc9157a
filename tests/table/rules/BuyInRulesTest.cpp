#include "table/rules/BuyInRules.h"

#include <gtest/gtest.h>

using rules::BuyInRange;

TEST(BuyInRules, TheSliderRunsFromBoundToBoundAndNeverBeyond)
{
    EXPECT_EQ((BuyInRange{1000, 10'000}.amountAt(33)), 3970);
    EXPECT_EQ((BuyInRange{1'000'000, 31'000'000}.amountAt(72)), 22'600'000);
    // The last two are too large for a float to hold exactly.
    for (const BuyInRange range : {BuyInRange{500, 500}, {12'000, 10'000}, {1, 2'000'000'127}, {1000, 33'555'435}}) {
        EXPECT_EQ(range.amountAt(0), range.from);
        EXPECT_EQ(range.amountAt(100), range.to);
    }
}

TEST(BuyInRules, AnAmountFindsItsPlaceOnTheSlider)
{
    EXPECT_EQ((BuyInRange{1000, 3000}.percentOf(2019)), 50);
    EXPECT_EQ((BuyInRange{1000, 3000}.percentOf(9000)), 100);
    EXPECT_EQ((BuyInRange{12'000, 10'000}.percentOf(10'500)), 75);
    EXPECT_EQ((BuyInRange{500, 500}.percentOf(700)), 0);
}

TEST(BuyInRules, ASeatIsOfferedWithinTheTablesLimitsAndThePlayersMeans)
{
    const struct {
        std::int64_t money;
        int minimum, most, amount;
    } cases[] = {
        {3000, 1000, 3000, 2000},
        {1001, 1001, 1001, 1001},
        {(std::int64_t{1} << 32) + 5, 1000, 10'000, 5500},
    };
    for (const auto& [money, minimum, most, amount] : cases) {
        const auto offer = rules::offerForSeat(money, minimum, 10'000);
        ASSERT_TRUE(offer) << money;
        EXPECT_EQ(offer->range.from, minimum);
        EXPECT_EQ(offer->range.to, most);
        EXPECT_EQ(offer->amount, amount);
    }
    EXPECT_FALSE(rules::offerForSeat(999, 1000, 10'000));
}

TEST(BuyInRules, ATopUpStartsFromTheStackOrTheMinimum)
{
    EXPECT_EQ(rules::offerForTopUp(200, 1000, 10'000, false).range.from, 1000);
    EXPECT_EQ(rules::offerForTopUp(4000, 1000, 10'000, false).amount, 7000);
    EXPECT_EQ(rules::offerForTopUp(4000, 1000, 10'000, true).amount, 10'000);
    EXPECT_EQ(rules::offerForTopUp(12'000, 1000, 10'000, false).amount, 11'000);
}
