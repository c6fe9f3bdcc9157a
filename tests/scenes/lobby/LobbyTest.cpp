/*
 * Drives the real lobby through situations that the local server does not produce by itself. Tests
 * enter the lobby, then change the controller's data, send a command or tap a node, and advance
 * time before looking at the texts shown, the next scene or the request sent. User data, room
 * configuration and deployment settings are reached through globals, so they have to be set before
 * the step that reads them.
 */
#include "app/Deployment.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "engine/http/WebAddress.h"
#include "engine/input/Input.h"
#include "scenes/lobby/LobbyRules.h"
#include "scenes/lobby/SumScene.h"
#include "table/scene/RoomConfig.h"
#include "tests/app/GameFixture.h"

/// What the local server never does to the lobby. The scenarios cover the rest.
class Lobby : public GameFixture {
protected:
    // Dereferences the scene without a check, so it may be called only while the lobby exists,
    // after enterLobby().
    static CSumScene& lobby() { return *controller().GetSumHallScene(); }
    // Looks for a part of the text, so a short expected string also matches inside a longer one.
    static bool shows(std::string_view node, std::string_view text)
    {
        return textOf(node).find(text) != std::string::npos;
    }
};

TEST_F(Lobby, ARedirectSlidesItAwayAndThenConnectsToTheTable)
{
    enterLobby();
    ScriptedServer table;
    constexpr int kToTable = 1;
    server().send(Command::Redirect, {kToTable, std::string(), std::string("127.0.0.1"), int{table.port()}});
    ASSERT_TRUE(stepUntil([] { return controller().m_nextScene == NextScene::Room; }));
    // The next scene is already chosen here, yet a few frames later the lobby must still be up and
    // the table server untouched.
    step(3);
    EXPECT_EQ(table.connections(), 0);
    EXPECT_EQ(controller().GetSceneType(), SceneType::SumHall);

    EXPECT_TRUE(stepUntil([&] { return table.isConnected() && controller().GetRoomScene(); }));
}

TEST_F(Lobby, WonChipsAreCountedOnceTheirNumberHasRisen)
{
    enterLobby();
    g_MyUserData->AddMoney(5000);
    lobby().AddEveryDateMoney(5000);
    // The account holds the 5,000 at once, but the label still reads 50,000 after 1.3 seconds and
    // shows the sum by 1.7.
    advance(1.3f);
    EXPECT_TRUE(shows("Chips", "50,000"));
    advance(0.4f);
    EXPECT_TRUE(shows("Chips", "55,000"));
}

TEST_F(Lobby, ARowBelowTheMedalsShowsItsPlaceInTheListRatherThanItsRank)
{
    enterLobby();
    controller().m_ranking = {{.userId = 1, .rank = 1}, {.userId = 2, .nickName = "Bartholomew", .rank = 7}};
    lobby().UpdateRankingBoard();
    EXPECT_TRUE(shows("RankingText", "2"));
    // Finding "Barth" but not "Bartho" shows that the name is cut after five letters.
    EXPECT_TRUE(shows("TopTenScrollView", "Barth"));
    EXPECT_FALSE(shows("TopTenScrollView", "Bartho"));

    controller().m_ranking.clear();
    lobby().UpdateRankingBoard();
    EXPECT_EQ(findNode("RankingItemNode"), nullptr);
}

TEST_F(Lobby, ARankedPlayerWhoHasLeftHisTableIsNotFollowed)
{
    enterLobby();
    advance(1);
    controller().m_ranking = {{.userId = 1, .rank = 1}};
    lobby().UpdateRankingBoard();
    // Changed after the board was drawn and without a redraw, so the tap has to consult the
    // current list. The refusal is tested first, since a successful tap leaves the next scene set
    // to Room.
    controller().m_ranking.front().away = 1;
    tap("TableGPS");
    EXPECT_NE(controller().m_nextScene, NextScene::Room);

    controller().m_ranking.front().away = 0;
    tap("TableGPS");
    EXPECT_EQ(controller().m_nextScene, NextScene::Room);
}

TEST_F(Lobby, TheSiblingGameIsFetchedFromItsStorePage)
{
    enterLobby();
    server().send(Command::FeatureSwitches, {"0#0#0#0#0#0#0#1"});
    advance(1);
    deployment().siblingGameStorePage = "https://example.org/pallux";
    std::string opened;
    // Stores the address and reports success if it is not empty.
    engine::setUrlOpener([&](const std::string& address) { return !(opened = address).empty(); });
    tap("PalluxBtn");
    // The opener refers to a local string, so it must be removed before the test returns.
    engine::setUrlOpener({});
    EXPECT_EQ(opened, "https://example.org/pallux");
}

TEST_F(Lobby, TheBackKeyLeavesThePhotoOfThisAccountBehind)
{
    enterLobby();
    g_MyUserData->SetLocalHeader("photo.jpg");
    lobby().OnReturnCallBack(1);
    ASSERT_TRUE(stepUntil([] { return controller().GetLoginScene() != nullptr; }));
    EXPECT_EQ(g_MyUserData->GetLocalHeadUrl(), "");
}

TEST_F(Lobby, ACardNamesOnlyTheLimitsThatItsRoomHas)
{
    enterLobby();
    EXPECT_EQ(entryLimitText({.minMoney = 400, .maxMoney = 30'000}, 5), "5 seats · Balance 400-30K");
    EXPECT_EQ(entryLimitText({.minMoney = 400}, 9), "9 seats · Balance 400");
    // Without a minimum the text is empty, even though a maximum is given.
    EXPECT_EQ(entryLimitText({.maxMoney = 30'000}, 9), "");
}

TEST_F(Lobby, OnlyATapThatEndsOnARoomCardChoosesItsStake)
{
    enterLobby();
    controller().m_roomLists[roomLevel::kPrimary] = {{.level = 1, .smallBlind = 5}, {.level = 1, .smallBlind = 25}};
    g_RoomConfig.m_roomType = RoomType::Chips;
    DrUserDefault::getInstance()->setIntegerForKey(setting::kRoomUseDefault, 1);
    controller().EnterGameHallScene();
    advance(1);
    ASSERT_TRUE(findNode("NewRoomLevel1"));
    const auto& cards = findNode("NewRoomLevel1")->getParent()->getChildren();
    // Guards the access to cards[1] below.
    ASSERT_EQ(cards.size(), 2);
    const engine::Node* const other = cards[1];
    const engine::Vec2 onOther = other->toWorld(other->getContentSize().center());
    // A touch let go of on the card, and one that scrolls the list.
    const auto touchAndTakeBack = [&] {
        engine::input::touchBegan(onOther);
        engine::input::touchCancelled();
        engine::input::touchBegan(onOther);
        engine::input::touchMoved(onOther - engine::Vec2{300, 0});
        engine::input::touchEnded(onOther - engine::Vec2{300, 0});
        step();
    };

    touchAndTakeBack();
    EXPECT_EQ(controller().m_chosenSmallBlind, 0);
    // The list still takes touches while the hall slides away towards the table of the card tapped.
    tap(cards[0]);
    touchAndTakeBack();
    // The first number in the request is the stake: 5 from the tapped card, not 25 from the one
    // touched afterwards.
    EXPECT_EQ(expectRequest(Command::TableAddress).ReadInt(), 5);
}
