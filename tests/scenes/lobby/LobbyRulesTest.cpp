/*
 * Pins down the lobby's pure rules for feature switches, the hostess figure and the speech bubble,
 * calling them directly with no scene or server.
 */
#include "scenes/lobby/LobbyRules.h"

#include <gtest/gtest.h>

TEST(LobbyRules, OnlyMainlandChinaHasItsOwnSwitches)
{
    EXPECT_EQ(slotMachineSwitch(CountryArea::China), Feature::SlotMachineChina);
    EXPECT_EQ(diamondExchangeSwitch(CountryArea::China), Feature::DiamondExchangeChina);
    EXPECT_EQ(slotMachineSwitch(CountryArea::HongKong), Feature::SiblingGame);
    EXPECT_EQ(diamondExchangeSwitch(CountryArea::HongKong), Feature::DiamondExchange);
}

// The area picks the figure and whether it moves; the tablet flag can change the figure, the lift
// or neither. Macao on a tablet gets its own figure and -128, Thailand keeps the common one but is
// lifted by 118, and Singapore stays at 0.
TEST(LobbyRules, TheHostessFollowsTheAreaAndTheScreen)
{
    const struct {
        CountryArea area;
        bool tablet;
        const char* figure;
        bool animated;
        int lift;
    } cases[] = {
        {CountryArea::Taiwan, false, "HallGirl_cd", true, 0},
        {CountryArea::Macao, true, "HallGirl_cd_ipad", true, -128},
        {CountryArea::Vietnam, false, "HallGirl_tl", false, 0},
        {CountryArea::Thailand, true, "HallGirl_tl", false, 118},
        {CountryArea::Singapore, true, "HallGirl_de", false, 0},
    };
    for (const auto& [area, tablet, figure, animated, lift] : cases) {
        const HostessLook look = hostessFor(area, tablet);
        EXPECT_STREQ(look.figure, figure);
        EXPECT_EQ(look.animated, animated) << figure;
        EXPECT_EQ(look.lift, lift) << figure;
    }
}

TEST(LobbyRules, TheBubbleGrowsWithItsLinesAndKeepsThemInItsMiddle)
{
    const BubbleShape least = bubbleFor({60, 24}, 200);
    EXPECT_EQ(least.size, engine::Size(217, 90));
    EXPECT_EQ(least.textPosition, engine::Vec2(108, 56));

    // A text 690 wide, wrapped at 300, needs 2.3 lines and so takes three. At 24 each they fill 72
    // of the 126 in height, and the width is the limit plus 40.
    const BubbleShape threeLines = bubbleFor({690, 24}, 300);
    EXPECT_EQ(threeLines.size, engine::Size(340, 126));
    EXPECT_EQ(threeLines.textPosition, engine::Vec2(170, 76));
}
