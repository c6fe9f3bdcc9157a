/*
 * Checks the rules that CUserData keeps on its own, without a game, a server or files: limits on
 * balances, the two ways to set a level, what Clear resets and how cards are sorted.
 */
#include "app/UserData.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(UserData, BalancesHoldSixtyFourBitsAndNeverTurnNegative)
{
    CUserData player;
    // Five thousand million does not fit in 32 bits, so a narrower field or parameter on the way
    // would change it.
    player.SetMoney(5'000'000'000);
    player.setDiamon(6'000'000'000);
    EXPECT_EQ(player.GetMoney(), 5'000'000'000);
    EXPECT_EQ(player.getDiamon(), 6'000'000'000);

    // The sum would overflow. It stops at the largest value instead of wrapping round to a
    // negative one.
    player.AddMoney(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(player.GetMoney(), std::numeric_limits<std::int64_t>::max());
    player.SetMoney(-5);
    EXPECT_EQ(player.GetMoney(), 0);
    player.AddMoney(-1);
    EXPECT_EQ(player.GetMoney(), 0);

    player.SetCoin(2);
    player.AddCoin(-3);
    EXPECT_EQ(player.GetCoin(), 0);
}

TEST(UserData, OnlyOneOfTheTwoLevelSettersLowersIt)
{
    CUserData player;
    player.SetLevel(5);
    // SetLevel ignores a level below the present one, while setLevel takes it as given.
    player.SetLevel(3);
    EXPECT_EQ(player.getLevel(), 5);
    player.setLevel(3);
    EXPECT_EQ(player.getLevel(), 3);
}

TEST(UserData, ClearForgetsTheAccountButNotTheSeatOrTheLocalPhoto)
{
    CUserData player;
    player.SetID(7);
    player.SetSex(kSexMale);
    player.setLevel(9);
    player.SetHeadUrl("http://host/7.jpg");
    player.setSeatId(4);
    EXPECT_EQ(player.GetHeadName(), "common/male.png");
    EXPECT_EQ(player.GetHeadUUIDUrl(), "http://host/7.jpg");
    // From here on the local photo comes before the address, and it still does after Clear.
    player.SetLocalHeader("me.jpg");

    player.Clear();
    EXPECT_EQ(player.GetID(), 0);
    EXPECT_EQ(player.getLevel(), 1);
    EXPECT_EQ(player.GetHeadName(), "common/female.png");
    EXPECT_EQ(player.GetHeadUrl(), "");
    EXPECT_EQ(player.GetSeatID(), 4);
    EXPECT_EQ(player.GetHeadUUIDUrl(), "me.jpg");
}

TEST(UserData, CardEightyIsNeitherCommonNorAFlower)
{
    CUserData player;
    // 79 is the last common card and 81 counts as a flower, while 80 between them lands in neither
    // list. The common cards keep their order.
    player.setUserSrcCard({5, 80, 81, 79});
    EXPECT_EQ(player.getUserComCard(), (CUserData::Cards{5, 79}));
    EXPECT_EQ(player.getUserHuaCard(), (CUserData::Cards{81}));
}

} // namespace
