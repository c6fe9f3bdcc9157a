#include "table/rules/ActionTaps.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(ActionTaps, ATapSoonAfterTheChoicesLeftWasMeantForThem)
{
    constexpr rules::Ticks kTurn = 10s;
    const struct {
        const char* story;
        std::optional<rules::Ticks> choicesLeft;
        rules::Ticks tap;
        bool taken;
    } cases[] = {
        {"as the buttons appear", kTurn, kTurn, false},
        {"while they slide in", kTurn, kTurn + 300ms, false},
        {"once the player has seen them", kTurn, kTurn + 400ms, true},
        {"choices that left before a raise popup, long ago", kTurn - 20s, kTurn, true},
        {"no choices before the buttons", std::nullopt, kTurn, true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.tap >= rules::actionTapsFrom(each.choicesLeft), each.taken) << each.story;
}
