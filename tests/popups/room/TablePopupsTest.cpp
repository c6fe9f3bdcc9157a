// What the scenarios cannot set up or see: a silent table, and what is and is not sent.

#include "popups/PopupNames.h"
#include "popups/room/RoomBuyInPop.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "tests/protocol/ProtocolFixture.h"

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

    /// Confirms a buy-in again a moment after the last, and gives the tip that refused it: no sit-down may go.
    std::string buyInAgain()
    {
        advance(0.5f);
        openBuyIn();
        tap("SureBtn");
        const std::string refusal = tip();
        advance(0.5f);
        EXPECT_EQ(table().count(Command::SitDown), 0);
        return refusal;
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

TEST_F(TablePopups, ADoubleClickBuysInOnceAndOnlyALaterTryIsRefused)
{
    uncover();
    openBuyIn();
    tap("SureBtn");
    tap("SureBtn");
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);

    EXPECT_NE(buyInAgain(), "");
}

TEST_F(TablePopups, ASeatIsAskedForOnceUntilItsAnswerCanComeNoMore)
{
    uncover();
    openBuyIn();
    tap("SureBtn");
    ASSERT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);

    // The hand that ran when he asked ends, and with it what the table waited to buy in.
    receive(static_cast<unsigned>(Command::HandOver));
    EXPECT_EQ(buyInAgain(), "A buy-in is already on its way");

    // The link that would have brought the answer is gone.
    table().dropConnections();
    ASSERT_TRUE(stepUntil([&] { return table().connections() == 2 && table().count(Command::TableLogin) > 0; }));
    openBuyIn();
    tap("SureBtn");
    EXPECT_EQ(bodyAt(table(), 4356), Body().b(3).i(2100).bytes);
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
