/*
 * Drives the controller from scene to scene and checks what is shown, loaded, played and requested
 * on the way. A Load call or a preload needs frames, and a preloaded switch also needs the exit
 * animation's callback, whereas the Enter calls are checked without a frame between. The tests
 * therefore step frames exactly where the game has to work. Table tests add a second scripted
 * server beside the hall's, and absences are played by moving the virtual clock.
 */
#include "app/MainLayer.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "popups/hall/TexasUserInfo.h"
#include "popups/shop/TexasGiftPopu.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/SkinFactory.h"
#include "scenes/lobby/YeSeSumHall.h"
#include "support/PakItem.h"
#include "table/scene/RoomConfig.h"
#include "tests/app/GameFixture.h"
#include "ui/widgets/Popups.h"

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

class SceneSwitchTest : public GameFixture {
protected:
    static SceneType scene() { return controller().GetSceneType(); }
    bool reaches(SceneType type)
    {
        return stepUntil([type] { return scene() == type; });
    }

    /// Goes to a table whose server is `table`.
    void enterTable(ScriptedServer& table)
    {
        // The hall is given no reply to send: in this mode the game connects to the address and
        // port set here.
        enterLobby();
        g_RoomConfig.m_enterRoomMode = EnterRoomMode::FollowPlayer;
        controller().m_roomAddress = "127.0.0.1";
        controller().m_roomPort = table.port();
        controller().LoadGameRoomScene();
        // Takes the first login off the table's record, so that a later count above zero means a
        // second login.
        ASSERT_TRUE(stepUntil([&] { return table.take(Command::TableLogin).has_value(); }));
    }

    void minimiseFor(std::chrono::seconds time)
    {
        // No frame runs while the game is away; only the clock moves, so the length of the absence
        // is exact and costs no real time.
        game().loop().enterBackground();
        clock().advance(time);
        game().loop().enterForeground();
    }
};

TEST_F(SceneSwitchTest, WaitsForBothThePicturesAndTheExitAnimation)
{
    enterLobby();
    controller().m_nextScene = NextScene::GameHall;
    controller().PreLoadSceneResource(false);
    controller().PreLoadedAnimCallBack();
    // The animation has ended but the pictures are not in yet, so the old scene must stay until
    // later frames finish the loading.
    EXPECT_EQ(scene(), SceneType::SumHall);
    ASSERT_TRUE(reaches(SceneType::GameHall));
    EXPECT_NE(controller().GetGameHallScene(), nullptr);
    EXPECT_EQ(controller().GetSumHallScene(), nullptr);

    controller().m_nextScene = NextScene::MatchHall;
    controller().PreLoadSceneResource(false);
    // The other order: a second is enough for the pictures, and now the callback alone makes the
    // switch, within the call.
    advance(1);
    EXPECT_EQ(scene(), SceneType::GameHall);
    controller().PreLoadedAnimCallBack();
    EXPECT_EQ(scene(), SceneType::MatchHall);
    step();
    EXPECT_EQ(controller().GetCurScene()->getParent(), engine::Director::instance().getRunningScene());
}

TEST_F(SceneSwitchTest, TheLobbysPopupsFindTheirPicturesDecodedAheadUntilItIsLeft)
{
    enterLobby();
    // The game's own hook, which also tells which pictures are decoded on this thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the hook may also run on the threads that decode ahead; those calls are not
    // counted.
    std::atomic<int> decodedHere = 0;
    engine::setImageHook([&](std::string& bytes) {
        decodedHere += std::this_thread::get_id() == mainThread ? 1 : 0;
        bytes = unpackResource(std::move(bytes));
    });
    // Counts main-thread decodes from the popup's creation through its first frame. The count is
    // read before the popup is dismissed, and the second after that lets it go before the next one
    // opens.
    const auto decodedWhileOpening = [&](engine::Node* (*create)()) {
        decodedHere = 0;
        engine::Node* const popup = create();
        openPopup(popup, popupZ::kNormal);
        step();
        const int count = decodedHere;
        DismissItCallBack(popup);
        advance(1);
        return count;
    };
    const auto gifts = [] { return static_cast<engine::Node*>(CTexasGiftPopu::create()); };
    const auto profile = [] { return static_cast<engine::Node*>(CTexasUserInfo::create()); };

    // Time for the decoding ahead to finish; a popup opened too early might still decode its own
    // pictures.
    advance(3);
    EXPECT_EQ(decodedWhileOpening(gifts), 0);
    EXPECT_EQ(decodedWhileOpening(profile), 0);

    // Elsewhere they are let go of, and so the same popup decodes them itself.
    controller().m_nextScene = NextScene::GameHall;
    controller().PreLoadSceneResource(false);
    controller().PreLoadedAnimCallBack();
    ASSERT_TRUE(reaches(SceneType::GameHall));
    advance(1);
    EXPECT_GT(decodedWhileOpening(profile), 0);
    // The hook holds references to this test's locals and must not outlive them.
    engine::setImageHook({});
}

TEST_F(SceneSwitchTest, ALobbyLeftAtOnceLeavesItsPopupsPicturesUndecoded)
{
    // The login is spelled out here so that the test can leave on the very frame the lobby
    // appears.
    reachHall();
    controller().LoginGameByType(LoginType::Visitor);
    acceptLogin();
    controller().LoadSumHallScene();
    ASSERT_TRUE(stepUntil([] { return scene() == SceneType::SumHall; }));
    // Before the lobby's popups have had their pictures listed.
    controller().EnterLoginScene();
    // Frames in which a listing still pending from the lobby would show itself by putting these
    // pictures in the cache.
    step(3);
    ASSERT_EQ(scene(), SceneType::Login);
    for (const char* picture : {"UI/UISmall/MainScene/SumScene/choose_game_bg.jpg", "Pack/SubPack/newMarket.png"})
        EXPECT_EQ(engine::TextureCache::instance().find(picture), nullptr) << picture;
}

TEST_F(SceneSwitchTest, AskingForTheCurrentSceneChangesNothingAndLeavesNoSpinner)
{
    enterLobby();
    // Compared by address: a lobby built anew would be of the same type but another object.
    const MainLayer* lobby = controller().GetCurScene();
    controller().LoadSumHallScene();
    controller().m_nextScene = NextScene::VisitorBoard;
    controller().PreLoadSceneResource(true);
    advance(1);
    EXPECT_EQ(controller().GetCurScene(), lobby);
    EXPECT_EQ(findNode("LoadOutSide"), nullptr);
}

TEST_F(SceneSwitchTest, TheSkinDecidesTheLobby)
{
    reachHall();
    // A skin without a lobby: the call leaves the login scene in place.
    CSkinFactory::instance()->SetSkinType(LobbySkin{3});
    controller().EnterSumHallScene();
    EXPECT_NE(controller().GetLoginScene(), nullptr);

    CSkinFactory::instance()->SetSkinType(LobbySkin::YeSe);
    controller().EnterSumHallScene();
    EXPECT_NE(dynamic_cast<CYeSe_SumHall*>(controller().GetSumHallScene()), nullptr);
}

TEST_F(SceneSwitchTest, AChangeOfMindWhileLoadingAsksForOneTable)
{
    enterLobby();
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::ChosenStake;
    g_RoomConfig.m_roomType = RoomType::Diamonds;
    controller().m_chosenSmallBlind = 25;
    // Both are asked for before any frame runs, so the second choice must replace the first while
    // it is still loading.
    controller().LoadGameHallScene();
    controller().LoadGameRoomScene();

    icBnetPacket request = expectRequest(Command::TableAddress);
    EXPECT_EQ(request.ReadInt(), 25);
    EXPECT_EQ(request.ReadInt(), 1);
    EXPECT_EQ(request.ReadInt(), 2);
    // The one request was taken above, so after another second the count must still be zero.
    advance(1);
    EXPECT_EQ(server().count(Command::TableAddress), 0);
    EXPECT_NE(controller().GetRoomScene(), nullptr);
}

TEST_F(SceneSwitchTest, TheLobbysQuickStartAlwaysAsksForChips)
{
    enterLobby();
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::LobbyQuickStart;
    // Set to Diamonds so that a request that followed the room type would be noticed.
    g_RoomConfig.m_roomType = RoomType::Diamonds;
    controller().LoadGameRoomScene();

    icBnetPacket request = expectRequest(Command::QuickStartAddress);
    EXPECT_EQ(request.ReadInt(), 1);
    EXPECT_EQ(request.ReadInt(), 1);
}

TEST_F(SceneSwitchTest, TheHallsHaveMusicAndTheTableHasNone)
{
    enterLobby();
    EXPECT_TRUE(engine::audio::isMusicPlaying());
    controller().EnterGameRoomScene();
    EXPECT_FALSE(engine::audio::isMusicPlaying());
    controller().EnterGameHallScene();
    EXPECT_TRUE(engine::audio::isMusicPlaying());

    game().loop().enterBackground();
    // The music is muted in the background, and its volume of 0.5 is back on return.
    EXPECT_EQ(engine::audio::musicVolume(), 0.0f);
    game().loop().enterForeground();
    EXPECT_EQ(engine::audio::musicVolume(), 0.5f);
}

TEST_F(SceneSwitchTest, ATablePushedOverTheLobbyGivesTheSameLobbyBack)
{
    enterLobby();
    const CSumScene* lobby = controller().GetSumHallScene();
    controller().PushGameRoomScene();
    step(3);
    EXPECT_NE(controller().GetRoomScene(), nullptr);
    // The lobby still exists under the table but is out of the running scene, so its button cannot
    // be found.
    EXPECT_EQ(findNode("BtnQuickStart"), nullptr);

    controller().PopSumHallScene();
    step(3);
    EXPECT_EQ(controller().GetSumHallScene(), lobby);
    EXPECT_NE(findNode("BtnQuickStart"), nullptr);
}

TEST_F(SceneSwitchTest, AShortAbsenceResumesTheTable)
{
    ScriptedServer table;
    enterTable(table);
    // One second under the limit: at 119 s the game logs in to the table again, at 120 s it
    // leaves.
    minimiseFor(119s);
    EXPECT_TRUE(stepUntil([&] { return table.count(Command::TableLogin) > 0; }));
    EXPECT_EQ(scene(), SceneType::Room);
}

TEST_F(SceneSwitchTest, ALongAbsenceLeavesTheTable)
{
    ScriptedServer table;
    enterTable(table);
    minimiseFor(120s);
    // The decision is made on return, before any frame; the two seconds that follow let the game
    // close its link to the table.
    EXPECT_EQ(controller().m_nextScene, NextScene::GameHall);
    advance(2);
    EXPECT_FALSE(table.isConnected());
}

} // namespace
