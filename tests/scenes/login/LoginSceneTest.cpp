/*
 * Plays the login screens through taps, scripted server packets and a fake social network, then
 * reads the result from the nodes, the stored settings and the requests that reached the server.
 * The tests cover the logo's timing, social logins, the first profile, notices that arrive around
 * a change of scene, and the choice of an area. Settings that a login depends on are written
 * before the hall is reached, since a usable stored login goes out without a tap.
 */
#include "scenes/login/LoginScene.h"

#include "app/UserData.h"
#include "engine/http/WebAddress.h"
#include "popups/PopupNames.h"
#include "support/Log.h"
#include "support/platform/SocialLogin.h"
#include "tests/scenes/login/LoginFixture.h"

#include <thread>

namespace {

class LoginSceneTest : public LoginFixture {
protected:
    /// Taps the social button, and answers from another thread as a social network's library may.
    void authorise(int status, const social::Identity& identity)
    {
        // The provider stays set after this method returns, so it copies status and identity. The
        // thread may take references because it is joined before the provider returns.
        social::setProvider([=](int platform, const social::Callback& answer) {
            std::thread([&] { answer(platform, status, identity); }).join();
        });
        tap("FBLoginBtn");
    }

    void startWithSocialLoginOfAge(int seconds)
    {
        startGame();
        store().setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::Facebook));
        store().setStringForKey(setting::kFacebookUid, "old");
        // The token's time is set back from now. The tests use 3590, just under an hour, which
        // still logs in, and 3601, which no longer does.
        store().setIntegerForKey(setting::kFacebookTokenTime, static_cast<int>(support::Clock::seconds()) - seconds);
    }

    static float columnX() { return findNode("VisitorLoginBtn")->getPosition().x; }
};

} // namespace

TEST_F(LoginSceneTest, TheLogoShowsForAMomentEvenWhenAllIsLoaded)
{
    const auto start = support::Clock::ticks();
    const auto elapsed = [start] { return std::chrono::duration<double>(support::Clock::ticks() - start).count(); };
    reachHall();
    ASSERT_TRUE(stepUntil([] { return findNode("LoadingNode")->isVisible(); }));
    // Measured on the game's clock from before the hall is reached: the loading node shows after
    // about 0.72 seconds, and the buttons follow some 0.6 later.
    EXPECT_NEAR(elapsed(), 0.72, 0.05);
    ASSERT_TRUE(stepUntil([] { return findNode("VisitorLoginBtn") != nullptr; }));
    EXPECT_NEAR(elapsed(), 1.32, 0.05);
}

TEST_F(LoginSceneTest, AFreshSocialLoginIsUsedSilently)
{
    startWithSocialLoginOfAge(3590);
    reachHall();
    EXPECT_EQ(expectRequest(Command::FacebookLogin).ReadString(), "old");
    EXPECT_TRUE(reachesLobby());
}

TEST_F(LoginSceneTest, AFailedAuthorisationNeverFallsBackOnTheExpiredOne)
{
    startWithSocialLoginOfAge(3601);
    reachChoices();
    // The first failure brings a uid that must be ignored because of its status; the last two are
    // authorised but have no usable uid.
    const std::pair<int, social::Identity> failures[] = {
        {social::kFailed, {{"uid", "new"}}},
        {social::kCancelled, {}},
        {social::kAuthorised, {{"name", "Nobody"}}},
        {social::kAuthorised, {{"uid", ""}}},
    };
    for (const auto& [status, identity] : failures) {
        authorise(status, identity);
        advance(1);
        // A count of zero rules out a login with the new uid as well as one with the stored "old".
        EXPECT_EQ(server().count(Command::FacebookLogin), 0);
        EXPECT_EQ(store().getStringForKey(setting::kFacebookUid), "old");
        EXPECT_EQ(findNode(popupName::kInProcessTip), nullptr);
    }
    EXPECT_EQ(controller().GetSceneType(), SceneType::Login);
}

TEST_F(LoginSceneTest, OnlyAnotherSocialAccountLogsInAgain)
{
    reachChoices();
    authorise(social::kAuthorised, {{"uid", "first"}, {"name", "Ada"}, {"gender", "female"}});
    acceptLogin(Command::FacebookLogin);

    returnToChoices();
    // The gender is left out this time, yet no login follows: the uid decides whether it is the
    // same account.
    authorise(social::kAuthorised, {{"uid", "first"}, {"name", "Ada"}});
    returnToChoices();
    EXPECT_EQ(server().count(Command::FacebookLogin), 0);

    authorise(social::kAuthorised, {{"uid", "second"}});
    icBnetPacket login = expectRequest(Command::FacebookLogin);
    EXPECT_EQ(login.ReadString(), "second");
    // The second identity has nothing but a uid, so the name and gender sent are defaults.
    EXPECT_EQ(login.ReadString(), "Corvello");
    EXPECT_EQ(login.ReadString(), "male");
}

TEST_F(LoginSceneTest, TheSocialUidStaysOutOfTheLog)
{
    reachChoices();
    const support::log::Level level = support::log::level();
    support::log::setLevel(support::log::Level::Debug);
    testing::internal::CaptureStdout();
    authorise(social::kAuthorised, {{"uid", "s3cret"}});
    acceptLogin(Command::FacebookLogin);
    const std::string log = testing::internal::GetCapturedStdout();
    support::log::setLevel(level);

    // Finding the key proves that the login was logged at all; without it the next check would
    // also pass on an empty log.
    EXPECT_NE(log.find("uid"), std::string::npos);
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
}

TEST_F(LoginSceneTest, TheButtonsFollowTheHostessSwitchEvenAcrossASlide)
{
    options().country = "VN";
    reachChoices();
    EXPECT_NE(findNode("GirlSprite_tl"), nullptr);
    EXPECT_NEAR(columnX(), 218, 0.1);

    tap("VisitorLoginBtn");
    // The switch arrives while the visitor's page is open, so the buttons must come back in the
    // new column and not in the one they left.
    server().send(Command::FeatureSwitches, {"1#0"});
    advance(1);
    tap("CloseBtn");
    advance(1);
    EXPECT_EQ(findNode("GirlSprite_tl"), nullptr);
    EXPECT_NEAR(columnX(), 0, 0.1);
}

TEST_F(LoginSceneTest, TheFirstProfileIsSentOnceAndOutlivesTheAccountData)
{
    reachChoices();
    tap("VisitorLoginBtn");
    advance(1);
    fill("NickNameInput", "Kim");
    tap("MaleBtn");
    // Emptying the field does not clear the name: the request below still carries "Kim".
    fill("NickNameInput", "");
    g_MyUserData->setHeaderID(7);
    tap("SureBtn");
    acceptLogin();

    icBnetPacket change = expectRequest(Command::ChangeUserInfo);
    EXPECT_EQ(change.ReadInt(), 7);
    EXPECT_EQ(change.ReadInt(), kSexMale);
    EXPECT_EQ(change.ReadString(), "Kim");
    EXPECT_EQ(g_MyUserData->getNickName(), "Kim");

    // Later account data from the server win over the name typed here, and do not cause the
    // profile to be sent a second time.
    server().send(Command::AccountData, {1, kUserId, 0, "Renamed", "token", 0, "", kChips, kDiamonds});
    advance(1);
    EXPECT_EQ(g_MyUserData->getNickName(), "Renamed");
    EXPECT_EQ(server().count(Command::ChangeUserInfo), 0);
}

TEST_F(LoginSceneTest, NoticesThatOvertakeTheLobbyAreStillShownThere)
{
    reachChoices();
    server().send(Command::Version, {kClientVersion + 1, "News", std::uint8_t{1}, "https://example.org/", ""});
    advance(0.5f);
    // The refusal is added and the scene changed with no step between them, so the login scene
    // gets no frame in which to show it.
    controller().AddNetConnectError("Refused", 2);
    controller().EnterSumHallScene();
    step();
    EXPECT_EQ(textOf(popupName::kLoginRefusal), "Refused");

    std::string opened;
    // The assignment inside the condition keeps the address for the check below, and the opener
    // reports success for any address that is not empty.
    engine::setUrlOpener([&](const std::string& address) { return !(opened = address).empty(); });
    tap("SureBtn");
    // The opener refers to a local string, so it is taken out before the test ends.
    engine::setUrlOpener({});
    EXPECT_EQ(opened, "https://example.org/");
    EXPECT_EQ(findNode(popupName::kNewVersion), nullptr);
}

TEST_F(LoginSceneTest, OnlyAForcedFlagOfOneKeepsTheNoticeFromATouchOutside)
{
    reachChoices();
    // The flags 2 and 255 are not zero either, but a touch outside still closes their notice, so
    // the flag is compared with 1 and not just tested for being set.
    for (const auto& [flag, staysOpen] : {std::pair{1, true}, {2, false}, {255, false}}) {
        SCOPED_TRACE(flag);
        server().send(Command::Version, {kClientVersion + 1, "News", static_cast<std::uint8_t>(flag), "", ""});
        advance(0.5f);
        ASSERT_TRUE(findNode(popupName::kNewVersion));
        EXPECT_FALSE(findNode("CancleBtn"));

        engine::input::touchBegan({20, 20});
        engine::input::touchEnded({20, 20});
        advance(0.5f);
        EXPECT_EQ(findNode(popupName::kNewVersion) != nullptr, staysOpen);
        // A forced notice is closed by its button, so that the next round starts with none open.
        if (staysOpen)
            tap("SureBtn");
        EXPECT_EQ(findNode(popupName::kNewVersion), nullptr);
    }
}

TEST_F(LoginSceneTest, AChosenAreaIsSaved)
{
    reachHall();
    controller().m_serverAreas = {{.id = 6}, {.id = 2}};
    // The current area starts as 2, so finding 6 in both the controller and the store shows that
    // the tap changed it and saved it.
    controller().m_discuitId = 2;
    advance(3);
    tap("SwitchServer");
    tap("ServerAreaBtn");
    EXPECT_EQ(controller().m_discuitId, 6);
    EXPECT_EQ(store().getIntegerForKey(setting::kServerArea), 6);
}
