/*
 * Checks the text rules of the player profile: which nicknames pass, and how a win ratio and a
 * rank are written.
 */
#include "popups/hall/ProfileRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ProfileRules, ANicknameIsCountedInCharacters)
{
    std::string longest;
    for (int count = 0; count < kLongestNickname; ++count)
        longest += "王";
    for (const std::string& name : {std::string("Al"), std::string("王五"), longest})
        EXPECT_TRUE(isUsableNickname(name)) << name;
    // One 王 takes three bytes in UTF-8 and still fails, so the least length is two characters, not
    // two bytes.
    for (const std::string& name : {std::string(), std::string("王"), std::string("   "), longest + "x"})
        EXPECT_FALSE(isUsableNickname(name)) << name;
}

TEST(ProfileRules, TheWinRatioBearsNoHandsAndVeryMany)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(winRatioText(0, 0), "0.00%");
    EXPECT_EQ(winRatioText(2, 1), "66.67%");
    // The two counts add up to more than an int holds.
    EXPECT_EQ(winRatioText(kMost, kMost), "50.00%");
}

TEST(ProfileRules, TheOwnRankIsExactUpToAHundred)
{
    EXPECT_EQ(ownRankText(100), "100");
    EXPECT_EQ(ownRankText(101), "100+");
}

} // namespace
