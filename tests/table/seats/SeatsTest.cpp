#include "app/UserData.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "table/cards/PokerCard.h"
#include "table/rules/HandEvaluator.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/MyTexasView.h"
#include "table/seats/OperatePanel.h"
#include "table/seats/Player.h"
#include "tests/app/GameFixture.h"
#include "ui/layout/Display.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The widgets in a real table scene, which no server talks to.
class SeatsTest : public GameFixture {
protected:
    void SetUp() override
    {
        reachHall();
        Scene* const scene = CGameRoom::createScene();
        Director::instance().replaceScene(scene);
        step(2);
        m_room = dynamic_cast<CGameRoom*>(findNode("GameRoom"));
        ASSERT_TRUE(m_room);
    }

    CGameRoom& room() { return *m_room; }
    CPlayer& seat(int number) { return *m_room->GetPlayerLogic(number); }

    void setTableSize(int size)
    {
        g_RoomConfig.SetMaxPlayer(size);
        m_room->InitPlayerServerID();
    }

    /// The first node of that name that is shown.
    static const Node* shownNode(const Node& root, std::string_view name)
    {
        if (!root.isVisible())
            return nullptr;
        if (root.getName() == name)
            return &root;
        for (const auto& child : root.getChildren()) {
            if (const Node* const found = shownNode(*child, name))
                return found;
        }
        return nullptr;
    }

    /// Where the seat's head is drawn.
    static Node& head(CPlayer& player) { return *player.findDescendant("SeatLabelBG6")->getParent(); }

    std::vector<int> places()
    {
        std::vector<int> all;
        for (int number = 1; number <= g_RoomConfig.GetMaxPlayer(); ++number) {
            const int place = seat(number).GetPhyID();
            EXPECT_EQ(head(seat(number)).getPosition(), CRoomConfig::m_seatPos[place]);
            all.push_back(place);
        }
        return all;
    }

private:
    CGameRoom* m_room = nullptr;
};

TEST_F(SeatsTest, BothWaysOfTurningBringTheOwnSeatToTheBottom)
{
    struct Case {
        int size;
        int ownPlace;
        std::vector<int> places; // by server seat
    };
    const Case cases[] = {
        {9, 1, {5, 6, 7, 8, 9, 1, 2, 3, 4}},
        {9, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {5, 7, {9, 1, 3, 5, 7}},
        {6, 9, {7, 9, 1, 3, 4, 6}},
        {4, 1, {4, 6, 9, 1}},
        {2, 4, {4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} seats, from place {}", c.size, c.ownPlace));
        setTableSize(c.size);
        for (int number = 1; number <= c.size; ++number)
            seat(number).SetSeatNewPos(c.ownPlace);
        EXPECT_EQ(places(), c.places);

        setTableSize(c.size);
        int arrivals = 0;
        for (int number = 1; number <= c.size; ++number) {
            seat(number).SetUpCallBack([&] { ++arrivals; });
            seat(number).MoveAndSeat(c.ownPlace);
        }
        advance(1.2f);
        EXPECT_EQ(places(), c.places);
        EXPECT_EQ(arrivals, c.size);
    }
}

TEST_F(SeatsTest, ASeatGoesRoundTheEndOfTheTableAndKeepsItsMarks)
{
    CPlayer& allIn = seat(2);
    allIn.SitDown();
    allIn.SetTexasStatus(SeatStatus::Playing);
    allIn.UserChipInBlind(700);
    allIn.UpdateUserStateImg(PlayerAction::AllIn);
    const Node* const flag = allIn.findDescendant("AllInSprite2");

    allIn.MoveAndSeat(3);
    advance(0.1f);
    EXPECT_GT(head(allIn).getPosition().x, 520) << "the straight way is at 505";
    EXPECT_FALSE(flag->isVisible());

    advance(0.5f);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_LT((flag->getPosition() - CRoomConfig::m_seatPos[4]).length(), 70);
    EXPECT_EQ(findNode("ChipIn4Label")->getShownText(), "700");
}

TEST_F(SeatsTest, TheNextPlayerInheritsNothingOfTheLocalOne)
{
    g_MyUserData->SetID(kUserId);
    seat(7).SetMyselfData(true);
    seat(7).SetMyselfData(true);
    EXPECT_EQ(seat(7).GetUserData(), g_MyUserData);
    EXPECT_EQ(seat(7).GetPhyID(), 7);
    seat(7).SitDownMyself();
    seat(7).SeatFoldAnim(true);

    seat(7).StandUp();
    seat(7).SetMyselfData(false);
    advance(0.5f);
    EXPECT_EQ(seat(7).GetUserData()->GetID(), 0);
    EXPECT_EQ(seat(7).GetPhyID(), 7);
    EXPECT_EQ(g_MyUserData->GetID(), kUserId);
    EXPECT_FLOAT_EQ(head(seat(7)).getScale(), g_RoomConfig.m_seatScale[7]);
}

TEST_F(SeatsTest, EachButtonSetShowsItsButtonsWithoutAGap)
{
    const std::pair<ButtonSet, std::string> cases[] = {
        {ButtonSet::FoldAllIn, "Fold|All in|"},
        {ButtonSet::FoldCallRaise, "Fold|Call 12.3K|Raise"},
        {ButtonSet::FoldCheckRaise, "Fold|Check|Raise"},
        {ButtonSet::FoldCall, "Fold|Call 12.3K|"},
        {ButtonSet::FoldCallAllIn, "Fold|Call 12.3K|All in"},
        {ButtonSet::FoldCheckAllIn, "Fold|Check|All in"},
    };
    COperatePanel* const panel = COperatePanel::create();
    room().addChild(panel);
    seat(5).GetGameData()->setNeedCall(12'345);
    const Node* const row = panel->findDescendant("Actions");
    const float left = row->getChildByName("BtnFold")->getPosition().x;
    const float pitch = row->getChildByName("BtnFollow")->getPosition().x - left;

    for (const auto& [buttons, expected] : cases) {
        panel->ShowOperBtn(buttons, &seat(5));
        std::array<std::string, 3> columns;
        for (const auto& button : row->getChildren()) {
            if (button->isVisibleInTree())
                columns.at(std::lround((button->getPosition().x - left) / pitch)) +=
                    button->getChildren().front()->getShownText();
        }
        EXPECT_EQ(fmt::format("{}|{}|{}", columns[0], columns[1], columns[2]), expected);
    }
}

TEST_F(SeatsTest, OwnCardsThatAreDealtAgainInMidRiseComeUpOnce)
{
    CMyTexasView* const view = CMyTexasView::create();
    room().addChild(view);
    int risen = 0;
    view->SetTurnCardCallBack([&] { ++risen; });
    view->showHandCard(0x30E, 0);
    EXPECT_FALSE(view->GetPokerCardL());

    view->TurnOverCard(0x102, 0x203);
    advance(0.1f);
    view->TurnOverCard(0x30E, 0x40E);
    advance(0.5f);
    EXPECT_EQ(risen, 1);
    EXPECT_EQ(view->GetPokerCardR()->GetCardLogic(), 0x40E);
    EXPECT_NEAR(view->GetPokerCardL()->getPosition().y, -30, 0.01);
}

// At a showdown the winner's hand is named over his head, and the top seats have little room above them.
TEST_F(SeatsTest, TheNameOfAWinningHandStaysInsideTheWindowAtEverySeat)
{
    const Rect window{{}, g_designResolution};
    for (const int view : {TableLook::kViewRaised, TableLook::kViewFlat}) {
        controller().m_tailorView3d = view;
        g_RoomConfig.ResetFitScale();
        Director::instance().replaceScene(CGameRoom::createScene());
        step(2);
        auto& room = dynamic_cast<CGameRoom&>(*findNode("GameRoom"));
        for (int number = 1; number <= kPlaceCount; ++number) {
            CPlayer& player = *room.GetPlayerLogic(number);
            SCOPED_TRACE(fmt::format("view {}, place {}", view, player.GetPhyID()));
            player.ShowWinTypeFont(static_cast<int>(rules::HandType::StraightFlush));
            advance(1.5f);
            const Node* const name = shownNode(*Director::instance().getRunningScene(), "CardTypeBG");
            ASSERT_TRUE(name);
            const Rect box = name->getWorldBounds();
            EXPECT_TRUE(box.x >= window.x && box.y >= window.y && box.right() <= window.right() &&
                        box.top() <= window.top())
                << fmt::format("{}, {} to {}, {}", box.x, box.y, box.right(), box.top());
            player.HideWinTypeFont();
        }
    }
}

} // namespace
