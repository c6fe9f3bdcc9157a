/*
 * Follows the login to the hall through its good and bad turns: asked for too early, twice, over a
 * lost link, refused, or after a kick. Each test plays the server's part by hand, since the
 * client's requests are answered just when reachHall() or acceptLogin() is called. A request that
 * was expected is also taken from the server, so a later count of 0 means that no further one was
 * sent. Most waits are measured against the time that the client lets pass before it tries again.
 */
#include "app/GameEngine.h"
#include "app/Localized.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "tests/app/GameFixture.h"

namespace {

class HallLoginTest : public GameFixture {
protected:
    static DrUserDefault& store() { return *DrUserDefault::getInstance(); }
    static HallStatus status() { return controller().GetHallLoginStatus(); }
};

TEST_F(HallLoginTest, AVisitorLogsInWithTheDeviceIdAndIsRemembered)
{
    reachHall();
    controller().LoginGameByType(LoginType::Visitor);
    icBnetPacket login = expectRequest(Command::GuestLogin);
    EXPECT_EQ(login.ReadByte(), 1);
    EXPECT_EQ(login.ReadString(), CZelcoMain::GetUUID());
    // The type is saved once the login has succeeded, so a failed one is not repeated at the next
    // start.
    EXPECT_EQ(savedLoginType(), LoginType::None);

    controller().SetHallLoginStatus(HallStatus::LoggedIn);
    EXPECT_EQ(savedLoginType(), LoginType::Visitor);
    // The fallback is 1, so a 0 proves that the key was written.
    EXPECT_EQ(store().getIntegerForKey("IsFirstLogin", 1), 0);
}

TEST_F(HallLoginTest, StoredCredentialsAreSentOnceForEachChangeOfType)
{
    reachHall();
    store().setStringForKey("AccountName", "5550100");
    store().setStringForKey("Passwd", "hunter2");
    store().setStringForKey("FacebookUID", "uid-7");

    controller().LoginGameByType(LoginType::Phone);
    // Asking again for the type that is already under way sends nothing, which leaves one phone
    // login in the count below.
    controller().LoginGameByType(LoginType::Phone);
    controller().LoginGameByType(LoginType::Facebook);
    EXPECT_EQ(expectRequest(Command::FacebookLogin).ReadString(), "uid-7");
    ASSERT_EQ(server().count(Command::PhoneLogin), 1);
    icBnetPacket login = expectRequest(Command::PhoneLogin);
    EXPECT_EQ(login.ReadString(), "5550100");
    EXPECT_EQ(login.ReadString(), "hunter2");
}

TEST_F(HallLoginTest, ALoginAskedForTooEarlyWaitsForTheHall)
{
    startGame();
    // The request for the hall's address is still unanswered, so there is no hall to log in to.
    step(5);
    controller().LoginGameByType(LoginType::Visitor);
    step(5);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);

    reachHall();
    acceptLogin();
}

TEST_F(HallLoginTest, ALoginAskedForWhileTheLinkIsDownGoesBeforeTheSavedOne)
{
    enterLobby();
    CNetSystem::instance()->CloseHallConnection();
    // The visitor login is the saved one here. The phone login asked for now has to replace it
    // when the link returns.
    controller().LoginGameByType(LoginType::Phone);

    reachHall();
    acceptLogin(Command::PhoneLogin);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);
    EXPECT_EQ(savedLoginType(), LoginType::Phone);
}

TEST_F(HallLoginTest, ALoginWhoseAnswerIsLostGoesAgainInPlaceOfTheSavedOne)
{
    enterLobby();
    store().setStringForKey("AccountName", "5550100");
    store().setStringForKey("Passwd", "hunter2");
    controller().LoginGameByType(LoginType::Phone);
    // Taking the request proves that it reached the server, so what is lost is the answer.
    expectRequest(Command::PhoneLogin);
    server().dropConnections();

    reachHall();
    acceptLogin(Command::PhoneLogin);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);
    EXPECT_EQ(savedLoginType(), LoginType::Phone);
}

// A login that was out when the player left its account for the login choices, and that the hall refuses, is his no
// more: nobody logs in behind the choices, and he is told nothing there.
TEST_F(HallLoginTest, ARefusedLoginOfAnAccountLeftLogsNobodyIn)
{
    enterLobby();
    store().setStringForKey("AccountName", "5550100");
    store().setStringForKey("Passwd", "hunter2");
    controller().LoginGameByType(LoginType::Phone);
    expectRequest(Command::PhoneLogin);
    controller().LoadLoginScene();
    ASSERT_TRUE(stepUntil([] { return controller().GetSceneType() == SceneType::Login; }));

    server().send(Command::LoginResult, {1, "Refused"});
    // Half a second, or 15 frames, gives the refusal time to arrive and a popup time to appear.
    advance(0.5f);
    EXPECT_EQ(findNode(popupName::kLoginRefusal), nullptr);
    reachHall();
    // The link is up again, and a saved login would go out within this time.
    advance(2);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);
    EXPECT_EQ(controller().GetSceneType(), SceneType::Login);
}

TEST_F(HallLoginTest, ALaunchWithoutAServerKeepsTrying)
{
    server().setListening(false);
    startGame();
    advance(3);
    server().setListening(true);
    // The client may be waiting between two attempts when the server starts to listen, so this
    // allows more than the default 5 seconds.
    ASSERT_TRUE(stepUntil([this] { return server().isConnected(); }, 9));
    EXPECT_EQ(findNode("TopTipMsg"), nullptr);
    reachHall();
}

TEST_F(HallLoginTest, TheWatchdogLeavesAPlayerWhoIsChoosingOrLoggedInAlone)
{
    reachHall();
    // A reconnection by the watchdog would raise this number even if the status looked the same
    // afterwards.
    const int connections = server().connections();
    advance(30);
    EXPECT_EQ(status(), HallStatus::Connected);

    controller().LoginGameByType(LoginType::Visitor);
    acceptLogin();
    advance(30);
    EXPECT_EQ(status(), HallStatus::LoggedIn);
    EXPECT_EQ(server().connections(), connections);
}

TEST_F(HallLoginTest, ADroppedLinkComesBackLoggedIn)
{
    enterLobby();
    server().dropConnections();
    reachHall();
    acceptLogin();
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips);
}

TEST_F(HallLoginTest, ASilentServerBringsTheBannerAndANewAttemptEveryElevenSeconds)
{
    enterLobby();
    server().dropConnections();
    expectRequest(Command::HallAddress);
    // The first request stays unanswered, and the second one shows that the client has given up on
    // it.
    expectRequest(Command::HallAddress, 12);
    EXPECT_EQ(textOf("TopTipMsg"), LocalizedIt("str_network_error"));

    // Nothing may come for 10.5 seconds, and the next request has to come within one more, which
    // puts the eleven seconds between the two limits. The banner goes away in between and returns
    // with the new attempt.
    advance(10.5f);
    EXPECT_EQ(server().count(Command::HallAddress), 0);
    EXPECT_EQ(findNode("TopTipMsg"), nullptr);
    expectRequest(Command::HallAddress, 1);
    EXPECT_NE(findNode("TopTipMsg"), nullptr);
}

TEST_F(HallLoginTest, AfterAKickNothingMovesUntilThePlayerLogsInAgain)
{
    enterLobby();
    server().send(Command::Kick, {800, ""});
    // Fifteen seconds are longer than the eleven after which a lost link would be tried again.
    // Coming back from the background must not open it either.
    advance(15);
    controller().EnterBackground();
    controller().EnterForeground();
    step(5);
    EXPECT_FALSE(server().isConnected());

    controller().EnterLoginScene();
    controller().LoginGameByType(LoginType::Visitor);
    reachHall();
    acceptLogin();
}

TEST_F(HallLoginTest, AnInvitationIsTakenOnlyBeforeTheLogin)
{
    reachHall();
    // The first link gives 123. The others hold no usable number and must leave it as it is.
    for (const char* link : {"?123?x", "abc?7", "-5", ""})
        g_pGameEngine->EnterFriendRoomFromMagicWindows(link);
    EXPECT_EQ(g_RoomConfig.m_magicRoomId, 123);

    controller().LoginGameByType(LoginType::Visitor);
    acceptLogin();
    // The player is logged in by now, so 456 is ignored and 123 stays.
    controller().EnterFriendRoomFromMagicWindowsInt(456);
    EXPECT_EQ(g_RoomConfig.m_magicRoomId, 123);
}

TEST_F(HallLoginTest, ANetworkChangeReconnectsAndTheGameObjectDropsItsEchoes)
{
    enterLobby();
    icSysPublic::instance()->NetWorkStatusChange(1);
    reachHall();
    acceptLogin();

    // A call that gets through sets the watchdog's time to the present second. The clock moves
    // first, so an older time cannot pass for it.
    const auto isForwardedAfter = [this](int seconds) {
        clock().advance(std::chrono::seconds(seconds));
        g_pGameEngine->OnNetworkTypeChange();
        return controller().m_watchdogResetTime == support::Clock::seconds();
    };
    EXPECT_TRUE(isForwardedAfter(1));
    // This comes 2 seconds after the last forwarded change and is dropped. The next comes 3
    // seconds after it and passes, so a dropped change does not start the wait anew.
    EXPECT_FALSE(isForwardedAfter(2));
    EXPECT_TRUE(isForwardedAfter(1));
}

} // namespace
