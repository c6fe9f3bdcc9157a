/*
 * Runs the whole game against the scripted server and checks what has to hold around its start:
 * the first requests, damaged or left-over files, the purge of pictures, volumes, sounds and
 * banners. Most tests put files or settings in place first, because startGame acts on them, and
 * then look at the files, the controller or the server. GameFixture supplies the steps for
 * starting, advancing and stopping the game.
 */
#include "app/AudioMusic.h"
#include "app/GameEngine.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "support/Missing.h"
#include "tests/app/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using StartUpTest = GameFixture;

TEST_F(StartUpTest, TheFirstRequestToTheHallKnowsThePlatform)
{
    startGame();
    expectRequest(Command::HallAddress);
    // The answer names this same server as the hall, so the request that follows arrives here too.
    server().send(Command::HallAddress, {0, "127.0.0.1", int{server().port()}});

    icBnetPacket request = expectRequest(Command::FeatureSwitches);
    EXPECT_EQ(request.ReadInt(), 2);
    EXPECT_EQ(request.ReadInt(), 2);
    EXPECT_EQ(request.ReadString(), "66181");
    EXPECT_EQ(engine::files::searchPaths().back(), engine::files::writablePath());
}

TEST_F(StartUpTest, NothingIsMissingOnTheWayToTheLoginChoices)
{
    // Throws away what was noted before, so that the last check covers just the way to the login
    // choices.
    support::takeMissing();
    reachHall();
    advance(2);
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

TEST_F(StartUpTest, DamagedFilesDoNotStopTheGame)
{
    // The settings break off inside a closing tag, and the message file holds 64 equal bytes that
    // are no valid list. The lobby must still open, with 9 people to a room, the default that
    // LoadGameConfig writes, and no messages.
    writeFile("DrUserDefault.xml", "<druserDefaultRoot><CurLoginType>2</Cur");
    writeFile("PersionalMsg.bin", std::string(64, '\x7f'));
    enterLobby();
    EXPECT_EQ(controller().m_roomPeopleCount, 9);
    EXPECT_THAT(controller().m_persionalMsgList, testing::IsEmpty());
}

TEST_F(StartUpTest, TheGameCanBeShutDownAtAnyMoment)
{
    // Stops the game after 0, 1, 2 and 3 frames, each time just after a change of scene was asked
    // for. The next round starts a new game in the same process, so anything left behind by the
    // last one would show there as well.
    for (int frames = 0; frames < 4; ++frames) {
        startGame();
        EXPECT_FALSE(controller().isLoaded());
        step(frames);
        controller().LoadSumHallScene();
        stopGame();
        EXPECT_EQ(g_MyUserData, nullptr);
        EXPECT_FALSE(server().isConnected());
    }
}

TEST_F(StartUpTest, DownloadedPicturesAreDroppedAfterFourDays)
{
    constexpr int kDay = 86400;
    // The checks below compare exact seconds, so the game must read this same time at each start.
    const int now = static_cast<int>(support::Clock::seconds());
    const struct {
        int purgedAgo;
        int startedAgo;
        bool kept;
        int purgedAgoAfterwards;
    } cases[] = {
        {4 * kDay, 4 * kDay, true, 4 * kDay}, {4 * kDay + 1, 0, false, 0}, {3 * kDay, 5 * kDay, false, 3 * kDay}};

    for (const auto& [purgedAgo, startedAgo, kept, purgedAgoAfterwards] : cases) {
        writeFile("OnlineImage/head.jpg", "picture");
        DrUserDefault::getInstance()->setIntegerForKey("OnlineImageDeleteTime", now - purgedAgo);
        DrUserDefault::getInstance()->setIntegerForKey("UserLastLoginTime", now - startedAgo);
        startGame();
        step();
        stopGame();
        EXPECT_EQ(!readFile("OnlineImage/head.jpg").empty(), kept);
        EXPECT_EQ(DrUserDefault::getInstance()->getIntegerForKey("OnlineImageDeleteTime"), now - purgedAgoAfterwards);
        EXPECT_EQ(DrUserDefault::getInstance()->getIntegerForKey("UserLastLoginTime"), now);
    }
}

TEST_F(StartUpTest, DraftsThatAnEndedRunLeftOfItsFilesAreRemoved)
{
    // A draft is the name of a file the game writes, a dot and six letters or digits. Seven
    // characters, a dash, a missing dot, an unknown name or another folder each take a file out of
    // that pattern.
    const std::pair<const char*, bool> files[] = {
        {"DrUserDefault.xml.a1B2c3", false},
        {"DrUserDefault.key.ZZZZZZ", false},
        {"PersionalMsg.bin.000000", false},
        {"OnlineImage/head.jpg.q9Rt5w", false},
        {"OnlineImage/face-of-a-new-player.png.0Ab1Cd", false},
        {"OnlineImage/head.jpg", true},
        // Whatever else is there stays, however alike.
        {"DrUserDefault.xml", true},
        {"DrUserDefault.xml.bak", true},
        {"DrUserDefault.xml.a1B2c3d", true},
        {"DrUserDefault.xml.a1-2c3", true},
        {"DrUserDefault.xmla1B2c3", true},
        {"notes.a1B2c3", true},
        {"saved/DrUserDefault.xml.a1B2c3", true},
    };
    // The content is not empty, because an empty result from readFile is what tells a removed file
    // below.
    for (const auto& [name, kept] : files)
        writeFile(name, "<druserDefaultRoot/>");
    // A purge of the pictures that is due would take their drafts too.
    const int now = static_cast<int>(support::Clock::seconds());
    DrUserDefault::getInstance()->setIntegerForKey("OnlineImageDeleteTime", now);
    DrUserDefault::getInstance()->setIntegerForKey("UserLastLoginTime", now);
    startGame();
    for (const auto& [name, kept] : files)
        EXPECT_EQ(!readFile(name).empty(), kept) << name;
}

TEST_F(StartUpTest, TheVolumesAreSetBeforeTheFirstSound)
{
    DrUserDefault::getInstance()->setIntegerForKey("KeyBgVolume", 1);
    DrUserDefault::getInstance()->setIntegerForKey("KeyEffectVolume", 2);
    startGame();
    // The stored numbers are choices and not levels: 1 gives half volume and 2 gives silence. No
    // frame runs before the check, so startGame itself must have set them.
    EXPECT_EQ(engine::audio::musicVolume(), 0.5f);
    EXPECT_EQ(engine::audio::effectsVolume(), 0.0f);
}

TEST_F(StartUpTest, EverySoundHasItsFile)
{
    startGame();
    CTexasAudioMusic& player = *CTexasAudioMusic::instance();
    // Runs past the last known sound, 61, to show that a number without a file gives 0 instead of
    // a handle. The slot sounds are tried the same way, with 0 and 9 on either side of 1 to 8.
    for (int id = 0; id <= 62; ++id) {
        const bool exists = id == 2 || (id >= 37 && id <= 61);
        EXPECT_EQ(player.PlaySpecialEffect(Sound{id}) != 0, exists) << id;
        player.StopAllEffect();
    }
    for (int id = 0; id <= 9; ++id)
        EXPECT_EQ(CPublicAudioMusic::instance()->PlayEffect(SlotSound{id}) != 0, id >= 1 && id <= 8) << id;
    EXPECT_NE(player.PlayEffect("effect/onclick"), 0u);
}

TEST_F(StartUpTest, ANewBannerReplacesTheLast)
{
    enterLobby();
    controller().AddTopTipMsg("first");
    controller().AddTopTipMsg("second");
    EXPECT_EQ(textOf("TopTipMsg"), "second");
    PublicAddTipMsg("one", 2);
    PublicAddTipMsg("two", 2);
    EXPECT_EQ(textOf("tipName"), "two");
}

} // namespace
