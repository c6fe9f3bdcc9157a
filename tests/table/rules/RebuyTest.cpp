#include "table/rules/Rebuy.h"

#include <gtest/gtest.h>

TEST(Rebuy, FollowsTheRequestThenTheSettings)
{
    constexpr std::int64_t kBeyond32Bits = (std::int64_t{1} << 32) + 5;
    const struct {
        const char* story;
        std::int64_t money;
        int stack;
        int requested;
        bool keepAtMaximum;
        bool refillWhenShort;
        std::optional<int> expected;
    } cases[] = {
        {"nothing asked for", 5000, 0, 0, false, false, {}},
        {"a request, as far as the money goes", 600, 300, 1000, true, true, 600},
        {"a request that the hand has overtaken", 5000, 2500, 2000, false, false, {}},
        {"filled to the maximum", 5000, 2500, 0, true, false, 4000},
        {"already above the maximum", 9000, 4500, 0, true, true, {}},
        {"short: half the maximum", 5000, 800, 0, false, true, 2000},
        {"short, and half is too little", 1500, 800, 0, false, true, 1500},
        {"not short yet", 5000, 1000, 0, false, true, {}},
        {"too poor for the table", 999, 0, 0, true, true, {}},
        {"a fortune is not cut to 32 bits", kBeyond32Bits, 0, 0, true, false, 4000},
    };
    for (const auto& each : cases) {
        const rules::RebuyFacts facts{each.money, each.stack,         each.requested,      1000,
                                      4000,       each.keepAtMaximum, each.refillWhenShort};
        EXPECT_EQ(rules::automaticBuyIn(facts), each.expected) << each.story;
    }
}
