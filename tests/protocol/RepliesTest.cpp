/*
 * Feeds hand-built packet bodies straight to the client's reply handlers and checks what they
 * leave behind: tips, balances, the login status and the controller's lists. The scripted servers
 * only bring the client to its starting state; the replies under test do not pass through them.
 * Packets within a test build on what earlier ones left, so their order matters.
 */
#include "app/Localized.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "popups/PopupNames.h"
#include "table/scene/RoomConfig.h"
#include "tests/protocol/ProtocolFixture.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;
using Replies = ProtocolFixture;

TEST_F(Replies, EachRefusalHasItsTip)
{
    enterLobby();
    // Answers that come only to a request of their own are asked for first, past the pause of a double tap.
    const auto reset = [] { return net().RequireMobileForgetPassword("13800138000", "1234", "new"); };
    const auto binding = [] { return net().RequireBindAliAccount("ann@example.com", "Ann"); };
    const auto table = [] { return net().RequireTexasQuickStartAddress(1, 1); };
    const struct {
        unsigned command;
        Body body;
        const char* key;
        std::function<bool()> ask = {};
    } refusals[] = {
        {290, Body().i(1), "str_net_user_info_change_failed"},
        {296, Body().i(1), "str_net_phone_code_failed"},
        {293, Body().i(1), "str_account_regist_failed", reset},
        {1119, Body().i(1), "str_recharge_fail_tip"},
        {1315, Body().b(1), "str_ali_pay_exchange_failed"},
        {1315, Body().b(2), "str_ali_pay_exchange_bind_tip"},
        {1117, Body().i(5), "str_ali_pay_exchange_other_tip", binding},
        {4371, Body().i(3), "str_room_sit_failed_message5"},
        {4371, Body().i(9), "str_room_login_failed_messagex"},
        {2048, Body().i(400).s(""), "str_room_money_less2", table},
        {2048, Body().i(0).s("").s("").i(1), "str_room_login_failed_messagex", table},
        {4409, Body().i(1).s(""), "str_room_no_exist_p"},
    };
    for (const auto& [command, body, key, ask] : refusals) {
        if (ask) {
            advance(1);
            ASSERT_TRUE(ask()) << command;
        }
        receive(command, body);
        step();
        EXPECT_THAT(tip(), HasSubstr(LocalizedIt(key))) << command;
    }
    // No refusal may touch a balance or leave the hall, the table's refusals included. The last
    // tip then goes away by itself.
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips);
    EXPECT_EQ(g_MyUserData->getDiamon(), kDiamonds);
    EXPECT_EQ(controller().GetSceneType(), SceneType::GameHall);
    EXPECT_TRUE(stepUntil([] { return tip().empty(); }));
}

// Code 1 must leave the status at Connected, and the code 0 that follows moves it to LoggedIn, so
// a refusal does not spoil a later success.
TEST_F(Replies, OnlyAnAcceptedRegistrationCompletesTheLogin)
{
    reachHall();
    receive(291, Body().i(1).s(""));
    EXPECT_EQ(controller().GetHallLoginStatus(), HallStatus::Connected);
    receive(291, Body().i(0).s(""));
    EXPECT_EQ(controller().GetHallLoginStatus(), HallStatus::LoggedIn);
}

TEST_F(Replies, ARechargeShowsTheDiamondsGainedOrElseTheChips)
{
    enterLobby();
    // The packet holds new totals, and the tip shows the difference from the balance held. Here
    // the diamonds are unchanged, so the chips' 500 is told.
    receive(1119, Body().i(0).s("").i(0).l(kChips + 500).l(kDiamonds));
    EXPECT_THAT(tip(), HasSubstr("+500"));
    // The chips rise again, from +500 to +900, but the 15 diamonds gained take the tip. The chips
    // are still stored.
    receive(1130, Body().i(0).s("").i(0).l(kChips + 900).l(kDiamonds + 15));
    EXPECT_THAT(tip(), HasSubstr("+15"));
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 900);
}

TEST_F(Replies, ADiamondTableKeepsTheChipsAsideThroughReconnectsAndPayments)
{
    enterTable();
    receive(4368, tableSettings(2));
    // A reconnect sends the settings again. Setting the chips aside a second time would save the
    // diamonds over them, so `m_savedMoney` must still be `kChips`.
    receive(4368, tableSettings(2));
    EXPECT_THAT(g_RoomConfig.m_tableInfo, FieldsAre("Table", 10, 200, 4000, 15));
    EXPECT_EQ(g_RoomConfig.GetMaxPlayer(), 5);
    EXPECT_EQ(g_MyUserData->GetMoney(), kDiamonds);
    EXPECT_EQ(g_RoomConfig.m_savedMoney, kChips);

    // While diamonds are played, GetMoney() is the diamond balance: the recharge's 40 shows in it,
    // and the reward's chip total must go to the chips set aside.
    receive(1119, Body().i(0).s("").i(0).l(kChips).l(40));
    receive(2065, Body().i(0).i(100).l(kChips + 100));
    EXPECT_EQ(g_MyUserData->GetMoney(), 40);

    // Ending the diamond play brings back the chips with the reward paid meanwhile, and the
    // diamonds keep the 40 of the recharge.
    g_RoomConfig.endDiamondMoney();
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 100);
    EXPECT_EQ(g_MyUserData->getDiamon(), 40);
}

TEST_F(Replies, RankingPagesAreMergedByRankAndTheBestOwnRankIsKept)
{
    enterLobby();
    // Page number 0 starts the ranking and also carries the player's own rank; a later page has no
    // such part.
    const auto firstPage = [](int ownRank) { return Body().h(0).s("me").l(9).i(ownRank).b(0); };
    const auto row = [](int rank) { return Body().i(100 + rank).l(5).s("N").i(2).s("").b(0).i(rank).bytes; };
    // The first page comes three times and must leave no duplicates. Its rows arrive as ranks 3
    // and 1, and rank 2 comes with the next page, so the merged list must be sorted. Of the own
    // ranks 55, 40 and 70 the lowest stays stored: 70 does not replace 40.
    for (const int ownRank : {55, 40, 70})
        receive(2054, firstPage(ownRank).i(2).raw(row(3)).b(1).raw(row(1)).b(0).s("host").i(80).i(6));
    receive(2054, Body().h(1).b(0).i(1).raw(row(2)).b(1));

    ASSERT_EQ(controller().m_ranking.size(), 3u);
    EXPECT_THAT(controller().m_ranking[0], FieldsAre(101, 5, "N", 2, "", 0, 1, 0, "host", 80, 6));
    EXPECT_EQ(controller().m_ranking[1].userId, 102);
    EXPECT_EQ(DrUserDefault::getInstance()->getIntegerForKey(setting::kBestRank), 40);
}

TEST_F(Replies, LobbyListsReplaceTheOldOnesAndEndWithTheBody)
{
    enterLobby();
    // Each body claims far more rows than it holds, so reading must stop where the body ends. The
    // second round shows that a list is replaced, not appended to.
    for (int twice = 0; twice < 2; ++twice) {
        receive(2051, Body().i(INT_MAX).i(1).i(2).h(3).i(4).i(5).i(6).i(7).i(8).i(9));
        receive(2067, Body().i(INT_MAX).i(1).i(2).i(50).s("5%"));
        // Key 10 comes twice, with 7 and then 8, and the later count is kept.
        receive(2052, Body().i(INT_MAX).i(10).i(7).i(10).i(8));
        receive(1305, Body().i(INT_MAX).i(1).i(2).i(30).s("$1").s("today"));
        // The suggested area is 3 in the first round and 4 in the second; the 3 stored first must
        // survive.
        receive(2056, Body().i(3 + twice).i(INT_MAX).i(3).s("Italy").i(1));
        receive(2057, Body().h(999).s("one").s("two"));
    }
    EXPECT_THAT(controller().m_roomLists, ElementsAre(Pair(2, ElementsAre(FieldsAre(2, 4, 6, 7, 8, testing::_)))));
    EXPECT_THAT(controller().m_roomTaxes, ElementsAre(Pair(2, ElementsAre(FieldsAre(1, 50, "5%")))));
    EXPECT_THAT(controller().m_onlineCounts, ElementsAre(Pair(10, 8)));
    EXPECT_THAT(controller().m_buyRecords, Optional(ElementsAre(FieldsAre(1, 2, 30, "$1", "today"))));
    EXPECT_THAT(controller().m_serverAreas, ElementsAre(FieldsAre(3, "Italy", 1)));
    EXPECT_EQ(controller().m_discuitId, 3) << "a stored area wins over the server's suggestion";
    EXPECT_THAT(controller().m_systemMsgList, ElementsAre(FieldsAre("one", 0, 0, 0, "two")));

    // Five different numbers, so that two fields read in the wrong order would show.
    receive(2055, Body().i(1).i(2).i(3).i(4).i(5));
    const CUserData& me = *g_MyUserData;
    EXPECT_THAT((std::array{me.getWinTimes(), me.getLostTime(), me.getUserScore(), me.getExp(), me.getLevel()}),
                ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Replies, TheCatalogueGrowsByPageAndSkipsABrokenItem)
{
    enterLobby();
    // The JSON types are loose: `paychannelid` is a string that becomes the number 3, and
    // `priceitem` a number that becomes the string "77".
    const std::string item = R"({"paychannelid": "3", "itemtype": 2, "priceitem": 77, "imgrul": "pic", "itemnum": 60,
        "goodsprice": "$1", "price": 99, "describe": "a", "givenum": 5, "giveinfo": "b", "originaldescribe": "c", "isbest": 0})";
    // Page 0 starts the catalogue anew and page 1 adds to it. The broken string is skipped without
    // losing the item after it, so channel 3 ends with two equal items.
    receive(2066, Body().h(0).b(0).i(2).s("{broken").s(item));
    receive(2066, Body().h(1).b(0).i(1).s(item));
    const auto expected = FieldsAre(3, 2, "77", 0, "pic", 60, "$1", 99, "a", 5, "b", "c", false);
    EXPECT_THAT(controller().m_shopItems, Optional(ElementsAre(Pair(3, ElementsAre(expected, expected)))));
    // An empty first page leaves a catalogue that is present but empty, which differs from having
    // none.
    receive(2066, Body().h(0).b(0).i(0));
    EXPECT_THAT(controller().m_shopItems, Optional(IsEmpty()));
}

TEST_F(Replies, ALoginRewardIsOfferedThenPaidAndNoted)
{
    enterLobby();
    // Three pairs of day and chips. Day 1 is listed twice, and the later 150 replaces the 100.
    const auto days = [] { return Body().h(3).h(1).i(100).h(7).i(1000).h(1).i(150); };
    receive(2064, days().b(0).i(1));
    EXPECT_FALSE(controller().m_loginGift.available);
    EXPECT_EQ(findNode(popupName::kLoginReward), nullptr);

    receive(2064, days().b(1).i(1));
    EXPECT_EQ(controller().m_loginGift.text, "Login day 1: a gift of 150 chips");
    // Day 9 is past the last listed day, so it earns day 7's 1000 chips, and the note below names
    // it "7+".
    receive(2064, days().b(1).i(9));
    EXPECT_TRUE(controller().m_loginGift.available);
    EXPECT_NE(findNode(popupName::kLoginReward), nullptr);

    // The payment closes the offer, takes the balance from the packet's total and leaves a
    // personal message.
    receive(2065, Body().i(0).i(1000).l(kChips + 1000));
    EXPECT_FALSE(controller().m_loginGift.available);
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 1000);
    EXPECT_EQ(controller().m_persionalMsgList.back().text, "Login day 7+: a gift of 1000 chips");
}

TEST_F(Replies, WinsCountEvenWhenTheirPopupIsClosed)
{
    enterLobby();
    receive(1585, Body().h(3).h(1).h(2).i(1).h(1).i(10).s("").i(2).h(1).i(20).s(""));
    // The second prize is found under its own number, 2, not under its position counted from zero.
    EXPECT_EQ(controller().m_luckyWheel.prizes["Gifts"][2]["GiftNum"].ToInt(), 20);
    receive(1586, Body().h(0).b(1).i(2).h(1).i(20).s("").l(777));
    EXPECT_EQ(controller().m_luckyWheel.freeSpins, 0);
    EXPECT_EQ(g_MyUserData->GetMoney(), 777);

    // The total in the packet agrees with the 777 left by the wheel plus the win of 500.
    receive(4103, Body().i(1).i(500).l(1277).h(0));
    EXPECT_EQ(g_MyUserData->GetMoney(), 1277);
}
