#include "table/rules/BettingRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rules;

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

TEST(BettingRules, ChoosesTheButtonsOfATurn)
{
    struct Case {
        const char* what;
        TurnOffer turn; // call, least raise, largest bet, stack, bet, table money
        ButtonSet buttons;
    };
    const Case cases[] = {
        {"nothing owed", {0, 200, 1000, 1000, 0, 300}, ButtonSet::FoldCheckRaise},
        {"nothing owed, short", {0, 200, 200, 200, 0, 300}, ButtonSet::FoldCheckAllIn},
        {"a call takes all", {100, 100, 100, 100, 0, 300}, ButtonSet::FoldAllIn},
        {"may not raise", {50, 70, 70, 500, 20, 300}, ButtonSet::FoldCall},
        {"a raise takes all", {50, 100, 100, 100, 0, 300}, ButtonSet::FoldCallAllIn},
        {"under a tenth left", {50, 100, 5000, 1049, 0, 10'000}, ButtonSet::FoldCallAllIn},
        {"a tenth left", {50, 100, 5000, 1050, 0, 10'000}, ButtonSet::FoldCallRaise},
        {"huge stack", {50, 100, kLargest, kLargest, 0, 5'000'000'000}, ButtonSet::FoldCallRaise},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseButtons(c.turn), c.buttons) << c.what;
}

TEST(BettingRules, CarriesOutOnlyWhatThePlayerAgreedTo)
{
    struct Case {
        PreAction choice;
        int shown;
        int call;
        std::optional<ActionRequest> request;
    };
    constexpr int kStack = 200;
    const Case cases[] = {
        {PreAction::None, 0, 0, {}},
        {PreAction::CheckOrFold, 0, 0, {{PlayerAction::Check}}},
        {PreAction::CheckOrFold, 0, 50, {{PlayerAction::Fold}}},
        {PreAction::CheckOrCallShown, 0, 0, {{PlayerAction::Check}}},
        {PreAction::CheckOrCallShown, 50, 50, {{PlayerAction::Call, 50}}},
        {PreAction::CheckOrCallShown, kStack, 300, {{PlayerAction::Call, kStack}}},
        {PreAction::CheckOrCallShown, 0, 50, {}},
        {PreAction::CheckOrCallShown, 50, 300, {}},
        {PreAction::CallAny, 0, 0, {{PlayerAction::Check}}},
        {PreAction::CallAny, 0, 300, {{PlayerAction::Call, kStack}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolvePreAction(c.choice, c.shown, {.call = c.call, .stack = kStack}), c.request)
            << "choice " << static_cast<int>(c.choice) << ", shown " << c.shown << ", owed " << c.call;
    }
}

TEST(RaiseRange, TheSliderMovesInBigBlindsAndNeverLeavesTheRange)
{
    const RaiseRange range{400, 1000, 50};
    EXPECT_EQ(range.amountAt(0), 400);
    EXPECT_EQ(range.amountAt(16), 400);
    EXPECT_EQ(range.amountAt(17), 500);
    EXPECT_EQ(range.amountAt(100), 1000);
    EXPECT_EQ((RaiseRange{400, 1050, 50}.amountAt(100)), 1000);
    // A float would round this span up, past the maximum.
    EXPECT_EQ((RaiseRange{4, 100'000'007 + 4, 1}.amountAt(100)), 100'000'010);
    EXPECT_EQ((RaiseRange{400, 1000, 0}.amountAt(50)), 700);
}

TEST(RaiseRange, StepsStopAtBothEnds)
{
    const RaiseRange range{400, kLargest, 50};
    EXPECT_EQ(range.clamp(350), 400);
    EXPECT_EQ(range.clamp(std::int64_t{kLargest} + 50), kLargest);
    EXPECT_EQ(range.percentOf(400), 0);
    EXPECT_EQ(range.percentOf(kLargest - 1), 99);
    EXPECT_EQ(range.percentOf(kLargest), 100);
    EXPECT_EQ((RaiseRange{400, 400, 50}.percentOf(400)), 0);
}

TEST(RaiseRange, QuickRaisesAreWholeBigBlindsThatTheServerWouldAccept)
{
    EXPECT_EQ((RaiseRange{100, 1000, 50}.calculateMoney(550)), 500);
    EXPECT_EQ((RaiseRange{100, 1000, 50}.calculateMoney(551)), 600);

    EXPECT_EQ((RaiseRange{40, 90, 10}.quickRaises(false, 30)), (QuickRaises{90, 0, 80, 60}));
    EXPECT_EQ((RaiseRange{400, 2000, 10}.quickRaises(true, 1000)), (QuickRaises{2000, 1000, 660, 500}));
    EXPECT_EQ((RaiseRange{600, 2000, 10}.quickRaises(true, 1000)), (QuickRaises{2000, 1000, 660, 0}));
    EXPECT_EQ((RaiseRange{40, 2000, 10}.quickRaises(true, (std::int64_t{1} << 33) + 1000)),
              (QuickRaises{2000, 0, 0, 0}));
}

} // namespace
