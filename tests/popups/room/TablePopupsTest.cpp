// What the scenarios cannot set up or see: a silent table, and what is and is not sent.

#include "app/Localized.h"
#include "app/UserData.h"
#include "engine/widgets/Widget.h"
#include "popups/PopupNames.h"
#include "popups/room/RoomBuyInPop.h"
#include "popups/room/RoomMenu.h"
#include "popups/room/RoomPlayerInfo.h"
#include "protocol/News.h"
#include "protocol/PendingRequests.h"
#include "support/SVar.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "tests/protocol/ProtocolFixture.h"
#include "ui/widgets/Popups.h"

#include <functional>

namespace {

class TablePopups : public ProtocolFixture {
protected:
    void SetUp() override
    {
        enterTable();
        receive(static_cast<unsigned>(Command::TableBaseInfo), tableSettings(1));
    }

    void uncover()
    {
        controller().GetRoomScene()->RemovePopuFuzzy();
        advance(1);
    }

    void openBuyIn()
    {
        CRoomBuyInPop::openForSeat(3);
        advance(0.5f);
    }

    static bool isConfirmOn()
    {
        const auto* confirm = dynamic_cast<const engine::Widget*>(findNode("SureBtn"));
        return confirm && confirm->isEnabled();
    }

    /// Opens the buy-in again a moment after the last, while the sit-down is out: its confirmation is off, and a press
    /// on it sends nothing and says nothing. The popup stays open.
    void expectBuyInToWait()
    {
        advance(0.5f);
        openBuyIn();
        EXPECT_FALSE(isConfirmOn());
        tap("SureBtn");
        EXPECT_EQ(tip(), "");
        advance(0.5f);
        EXPECT_EQ(table().count(Command::SitDown), 0);
        EXPECT_TRUE(findNode(CRoomBuyInPop::kName));
    }
};

TEST_F(TablePopups, TheCoverOfASilentTableTakesTheTapsForTenSeconds)
{
    advance(8);
    tap("BackHallBtn");
    EXPECT_FALSE(findNode("RoomMenuBG"));

    advance(2);
    EXPECT_FALSE(findNode(popupName::kTableCover));
    tap("BackHallBtn");
    EXPECT_TRUE(findNode("RoomMenuBG"));
}

TEST_F(TablePopups, AWatcherChangesTableOnceWithThePresentOptions)
{
    uncover();
    tap("BackHallBtn");
    advance(0.5f);
    controller().m_roomPeopleCount = 5;
    controller().m_discuitId = 7;
    controller().m_roomSpeed = 1;
    tap("BtnChangeRoom");
    tap("BtnChangeRoom");
    EXPECT_EQ(bodyAt(table(), 4415), Body().b(5).i(7).b(1).bytes);
    advance(0.5f);
    EXPECT_EQ(table().count(Command::ChangeTable), 0);
}

/// While the change is out, the old table shows that it waits and the menu's row is off and sends nothing. Both come
/// back when the new table comes, and when the link that would have brought it is lost.
TEST_F(TablePopups, TheOldTableWaitsForTheNewOneAndOffersNoSecondChange)
{
    uncover();
    const auto isRowLit = [] { return findNode("BtnLabelChangeRoom")->getColor() == engine::kWhite; };
    const std::function<void()> endings[] = {
        [] { receive(static_cast<unsigned>(Command::TableBaseInfo), tableSettings(1)); },
        [this] {
            table().dropConnections();
            ASSERT_TRUE(stepUntil([] { return !net().isAsked(Command::ChangeTable); }));
        },
    };
    for (const auto& ending : endings) {
        tap("BackHallBtn");
        advance(0.5f);
        ASSERT_TRUE(isRowLit());
        tap("BtnChangeRoom");
        ASSERT_TRUE(stepUntil([&] { return table().take(Command::ChangeTable).has_value(); }));
        advance(0.5f);
        EXPECT_TRUE(findNode("ChangeTableWaiting"));

        tap("BackHallBtn");
        advance(0.5f);
        EXPECT_FALSE(isRowLit());
        tap("BtnChangeRoom");
        advance(0.5f);
        EXPECT_EQ(table().count(Command::ChangeTable), 0);

        ending();
        advance(0.5f);
        EXPECT_FALSE(findNode("ChangeTableWaiting"));
        EXPECT_TRUE(isRowLit());
        dynamic_cast<CRoomMenu*>(findNode("RoomMenuBG")->getParent())->HideMenu();
        advance(0.5f);
    }
}

TEST_F(TablePopups, TheTableIsChangedOnceWhilePlayersComeAndGoBeforeTheNewOne)
{
    uncover();
    for (int seat = 1; seat <= 5; ++seat)
        receive(static_cast<unsigned>(Command::PlayerSatDown), seatedPlayer(seat));
    advance(0.5f);
    tap("BBtnChangeTable");
    ASSERT_TRUE(stepUntil([&] { return table().count(Command::ChangeTable) == 1; }));

    receive(static_cast<unsigned>(Command::PlayerStoodUp), Body().b(2).s("Ann").l(1000));
    receive(static_cast<unsigned>(Command::PlayerSatDown), seatedPlayer(2));
    advance(0.5f);
    EXPECT_FALSE(findNode("BBtnChangeTable")->isVisible());

    receive(static_cast<unsigned>(Command::TableBaseInfo), tableSettings(1));
    for (int seat = 1; seat <= 5; ++seat)
        receive(static_cast<unsigned>(Command::PlayerSatDown), seatedPlayer(seat));
    advance(0.5f);
    tap("BBtnChangeTable");
    EXPECT_TRUE(stepUntil([&] { return table().count(Command::ChangeTable) == 2; }));
}

TEST_F(TablePopups, ADoubleClickBuysInOnceAndTheBuyInOpenedAgainWaitsForTheAnswer)
{
    uncover();
    // The table answers its latency probe, and keeps its link for as long as this takes.
    receive(static_cast<unsigned>(Command::LatencyProbe));
    openBuyIn();
    EXPECT_TRUE(isConfirmOn());
    tap("SureBtn");
    tap("SureBtn");
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);
    expectBuyInToWait();

    // The refusal comes to the table, and the popup that waited may ask again.
    receive(static_cast<unsigned>(Command::SitDownRefused), Body().i(1));
    EXPECT_TRUE(isConfirmOn());
    tap("SureBtn");
    EXPECT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);
}

TEST_F(TablePopups, ASeatIsAskedForOnceUntilItsAnswerCanComeNoMore)
{
    uncover();
    openBuyIn();
    tap("SureBtn");
    ASSERT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);

    // The hand that ran when he asked ends, and with it what the table waited to buy in.
    receive(static_cast<unsigned>(Command::HandOver));
    expectBuyInToWait();

    // The link that would have brought the answer is gone.
    table().dropConnections();
    ASSERT_TRUE(stepUntil([&] { return table().connections() == 2 && table().count(Command::TableLogin) > 0; }));
    EXPECT_TRUE(isConfirmOn());
    tap("SureBtn");
    EXPECT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);
}

/// A seat taken between hands may be topped up at once, since its chips have come. The top-up chosen in mid-hand goes
/// when the hand is over, and its answer is lost with the link: the popup opened again takes the press, but refuses to
/// buy in a second time while that buy-in is pending, and keeps it.
TEST_F(TablePopups, ABuyInPendingAfterTheHandIsNotAskedForTwice)
{
    uncover();
    openBuyIn();
    tap("SureBtn");
    ASSERT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);
    receive(static_cast<unsigned>(Command::SitDownAccepted), Body().b(3).s("Me").i(2100).h(7));
    CRoomBuyInPop::openForTopUp(3, 2100);
    advance(0.5f);
    tap("SureBtn");
    ASSERT_EQ(bodyAt(table(), 4356), Body().b(3).i(3050).bytes);
    receive(static_cast<unsigned>(Command::SitDownAccepted), Body().b(3).s("Me").i(3050).h(7));
    advance(0.5f);

    g_RoomConfig.SetGameStatus(TablePhase::Preflop);
    CRoomBuyInPop::openForTopUp(3, 3050);
    advance(0.5f);
    tap("SureBtn");
    const int pending = g_RoomConfig.GetLastBuyIn();
    ASSERT_GT(pending, 0);

    receive(static_cast<unsigned>(Command::HandOver));
    ASSERT_EQ(bodyAt(table(), 4356), Body().b(3).i(pending).bytes);
    table().dropConnections();
    ASSERT_TRUE(stepUntil([&] { return table().connections() == 2 && table().count(Command::TableLogin) > 0; }));
    advance(3);

    CRoomBuyInPop::openForTopUp(3, 3050);
    advance(0.5f);
    ASSERT_TRUE(isConfirmOn());
    tap("SureBtn");
    EXPECT_EQ(tip(), LocalizedIt("str_can_not_add_more_times"));
    advance(0.5f);
    EXPECT_EQ(table().count(Command::SitDown), 0);
    EXPECT_EQ(g_RoomConfig.GetLastBuyIn(), pending);
}

TEST_F(TablePopups, TheBuyInAndThePlayerCardShowTheBalanceThatTheNewsTellsOf)
{
    uncover();
    openBuyIn();
    icSVar info;
    info["GameID"] = g_MyUserData->GetID();
    info["Money"] = icSVar(g_MyUserData->GetMoney());
    CRoomPlayerInfo* const card = CRoomPlayerInfo::create();
    PopuAddToRoot(card);
    card->ShowPlayerInfo(info, g_MyUserData);

    g_MyUserData->SetMoney(7'654'321);
    protocol::tellScreens(protocol::News::Balances);
    EXPECT_EQ(textOf("UserMoneyCount"), "7.65M");
    EXPECT_EQ(textOf("UserInfoSumCoin"), "7.65M");
}

/// The table tells every seat of a tip, a move, a show or a seat that is freed: only one that names the player answers
/// his request. Each row sends a request, hears the same message about another seat, and then about his own.
TEST_F(TablePopups, TheTablesBroadcastsAnswerOnlyThePlayersOwnRequests)
{
    uncover();
    receive(static_cast<unsigned>(Command::SitDownAccepted), Body().b(3).s("Me").i(2000).h(0));
    ASSERT_TRUE(controller().GetRoomScene()->IsMySelf(3));
    receive(static_cast<unsigned>(Command::NextToAct), Body().b(3).i(20).i(40).i(2000));

    const Body readyBox = Body().b(0).b(1).i(0).i(500).i(0).l(9000);
    const Body grantedBox = Body().b(0).b(0).i(600).i(700).i(500).l(9500);
    struct Row {
        Command request;
        std::function<bool()> send;
        Command answer;
        Body other;
        Body own;
    };
    const Row rows[] = {
        {Command::TipDealer, [] { return net().RequestPropByMoney(10); }, Command::DealerTipped,
         Body().b(3).i(kUserId + 1).i(10).i(1990), Body().b(3).i(kUserId).i(10).i(1990)},
        {Command::Act, [] { return net().HandleUserRequireChipIn(3, PlayerAction::Call, 20); }, Command::PlayerActed,
         Body().b(2).b(2).i(0).i(1980).i(20).l(9000), Body().b(3).b(2).i(0).i(1980).i(20).l(9000)},
        // The turn told again after a tip that lowered the largest raise, and then again as it was: a refused move.
        {Command::Act, [] { return net().HandleUserRequireChipIn(3, PlayerAction::Call, 20); }, Command::NextToAct,
         Body().b(3).i(20).i(40).i(1990), Body().b(3).i(20).i(40).i(1990)},
        {Command::ShowCards, [] { return net().RequireShowUserCard(0x10E, 0x207); }, Command::ShowCards,
         Body().b(2).b(1).h(0x103), Body().b(3).b(2).h(0x10E).h(0x207)},
        {Command::OpenTreasureBox, [] { return net().RequireBaoXiangReward(); }, Command::TreasureBox, readyBox,
         grantedBox},
        {Command::SitDown, [] { return net().UserRequireSitDown(3, 1000); }, Command::PlayerStoodUp,
         Body().b(2).s("Ann").l(1000), Body().b(3).s("Me").l(9000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.request));
        advance(1); // past a double click of the request before
        ASSERT_TRUE(row.send());
        EXPECT_FALSE(row.send()) << "a second one while the first is out";
        receive(static_cast<unsigned>(row.answer), row.other);
        EXPECT_TRUE(net().isAsked(row.request));
        receive(static_cast<unsigned>(row.answer), row.own);
        EXPECT_FALSE(net().isAsked(row.request));
    }
}

/// The table drops a change of table from a player who has sat down, and a tip larger than his stack, without a word:
/// the seat lets the change go, and the deadline the tip, so that their buttons come back. A new hand answers no tip.
TEST_F(TablePopups, RequestsThatTheTableDropsAreLetGoByWhatFollows)
{
    uncover();
    ASSERT_TRUE(net().RequestChangeTable(5, 7, 1));
    ASSERT_TRUE(net().UserRequireSitDown(3, 1000));
    receive(static_cast<unsigned>(Command::SitDownAccepted), Body().b(3).s("Me").i(1000).h(0));
    EXPECT_FALSE(net().isAsked(Command::ChangeTable));

    ASSERT_TRUE(net().RequestPropByMoney(2000));
    receive(static_cast<unsigned>(Command::HandStart), Body().b(1).i(2).b(3).b(0));
    EXPECT_TRUE(net().isAsked(Command::TipDealer));
    advance(kAnswerDeadlineSeconds);
    EXPECT_FALSE(net().isAsked(Command::TipDealer));
}

TEST_F(TablePopups, TheBuyInMakesWayForTheShop)
{
    uncover();
    openBuyIn();
    tap("BuyInRechangeBtn");
    EXPECT_FALSE(findNode(CRoomBuyInPop::kName));
    EXPECT_TRUE(findNode(popupName::kShop));
}

} // namespace
