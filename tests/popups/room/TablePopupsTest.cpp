// What the scenarios cannot set up or see: a silent table, and what is and is not sent.

#include "app/UserData.h"
#include "engine/widgets/Widget.h"
#include "popups/PopupNames.h"
#include "popups/room/RoomBuyInPop.h"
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
    advance(std::chrono::duration<float>(protocol::kAnswerDeadline).count());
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
