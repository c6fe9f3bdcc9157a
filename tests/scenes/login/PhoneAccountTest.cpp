#include "app/Localized.h"
#include "app/UserData.h"
#include "engine/widgets/Button.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "protocol/PendingRequests.h"
#include "scenes/login/LoginRules.h"
#include "scenes/login/RegisterScene.h"
#include "support/Log.h"
#include "tests/scenes/login/LoginFixture.h"
#include "ui/widgets/Popups.h"

namespace {

using Credentials = std::pair<std::string, std::string>;

const Credentials kOld{"111", "old-secret"};
const Credentials kNew{"222", "new-secret"};

class PhoneAccountTest : public LoginFixture {
protected:
    PhoneAccountTest()
    {
        options().country = "CN";
        startGame();
        store().setStringForKey(setting::kAccountName, kOld.first);
        store().setStringForKey(setting::kPassword, kOld.second);
    }

    static Credentials stored()
    {
        return {store().getStringForKey(setting::kAccountName), store().getStringForKey(setting::kPassword)};
    }

    void openForm(std::string_view link)
    {
        reachChoices();
        tap("QvLoginBtn");
        tap(link);
    }

    void fillForm()
    {
        fill("AccountField", kNew.first);
        fill("AuthCodeField", "123456");
        fill("PassWordField", kNew.second);
    }

    /// Confirms the form, and answers its request with that result. No form stores anything before its answer.
    icBnetPacket confirm(Command request, Command reply, int result)
    {
        tap("Ensure");
        icBnetPacket sent = expectRequest(request);
        EXPECT_EQ(stored(), kOld);
        server().send(reply, {result, ""});
        advance(0.5f);
        return sent;
    }

    /// Confirms a binding in the lobby whose answer goes down with the link, and lets the visitor log in again on the
    /// new link. The account data tell whether the account still needs a phone.
    void loseBinding(bool needsPhone)
    {
        enterLobby();
        CRegisterScene::open(CRegisterScene::Mode::Bind);
        fillForm();
        tap("Ensure");
        expectRequest(Command::BindPhone);
        server().dropConnections();
        reachHall();
        acceptLogin();
        if (needsPhone)
            server().send(Command::MustBindAccount);
        server().send(Command::PayServer, {R"({"payurl":""})"});
        advance(0.5f);
    }

    static bool isEnabled(std::string_view button)
    {
        return dynamic_cast<const engine::Button&>(*findNode(button)).isEnabled();
    }

    /// A press of the form's button that is refused with the words of a missing link, and sends nothing.
    void expectRefused(std::string_view button, Command request)
    {
        RemovePopuUpViewIm(popupName::kTopTip);
        tap(button);
        EXPECT_EQ(textOf(popupName::kTopTip), login::tip::kNoLink) << button;
        advance(0.5f);
        EXPECT_EQ(server().count(request), 0) << button;
    }

    Credentials nextLogin()
    {
        icBnetPacket login = expectRequest(Command::PhoneLogin);
        return {login.ReadString(), login.ReadString()};
    }

    /// Confirms the open form for a new password, whose answer is lost with the link. The login with it follows on
    /// the next link, and stores nothing.
    void loseNewPassword()
    {
        fillForm();
        tap("Ensure");
        expectRequest(Command::ResetPassword);
        server().dropConnections();
        reachHall();
        EXPECT_EQ(nextLogin(), kNew);
        EXPECT_EQ(stored(), kOld);
    }

    /// The player stays at the login screen with the stored password, and nobody is logged in for him.
    void expectNobodyLoggedInOnTheNextLink()
    {
        reachHall();
        advance(2);
        EXPECT_EQ(server().count(Command::GuestLogin), 0);
        EXPECT_EQ(server().count(Command::PhoneLogin), 0);
        EXPECT_EQ(controller().GetSceneType(), SceneType::Login);
        EXPECT_EQ(stored(), kOld);
        EXPECT_EQ(savedLoginType(), LoginType::None);
    }
};

} // namespace

TEST_F(PhoneAccountTest, ARegistrationIsStoredOnlyWhenAcceptedAndNeverInTheClear)
{
    openForm("Register");
    fillForm();
    confirm(Command::RegisterPhone, Command::BindPhone, 1);
    EXPECT_EQ(stored(), kOld);
    EXPECT_EQ(savedLoginType(), LoginType::None);

    confirm(Command::RegisterPhone, Command::BindPhone, 0);
    EXPECT_EQ(stored(), kNew);
    EXPECT_EQ(savedLoginType(), LoginType::Phone);
    EXPECT_TRUE(reachesLobby());
    for (const auto& file : std::filesystem::recursive_directory_iterator(profile())) {
        if (file.is_regular_file()) {
            EXPECT_EQ(readFile(file.path().lexically_relative(profile())).find(kNew.second), std::string::npos) << file;
        }
    }
}

// The server logs the new account in with no login of the client's, and its account data name another player.
TEST_F(PhoneAccountTest, ANewAccountIsToldNothingOfTheVisitorWhoRegisteredIt)
{
    enterLobby();
    server().send(Command::PayRecords, {1, 0, 1, 275'000, "30", "2026-12-29 20:15"});
    server().send(Command::PayoutAccount, {std::uint8_t{1}, "alex@example.org", "Alex Doe"});
    advance(0.5f);
    ASSERT_TRUE(controller().m_buyRecords && controller().m_payoutAccount);

    returnToChoices();
    // The visitor's purchase, told while the link is down, waits; the hall would credit it to the new account.
    server().dropConnections();
    ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    CNetSystem::instance()->RequirePostPayInfo("visitor's");
    reachHall();
    tap("QvLoginBtn");
    tap("Register");
    fillForm();
    confirm(Command::RegisterPhone, Command::BindPhone, 0);
    EXPECT_TRUE(controller().m_buyRecords);
    server().send(Command::AccountData, {1, kUserId + 1, 0, "Phone", "token", 0, "", kChips, kDiamonds});
    advance(0.5f);
    EXPECT_FALSE(controller().m_buyRecords);
    EXPECT_FALSE(controller().m_payoutAccount);
    EXPECT_EQ(server().count(Command::PurchaseReport), 0);
}

TEST_F(PhoneAccountTest, ARefusedBindingLeavesTheVisitorAVisitor)
{
    enterLobby();
    CRegisterScene::open(CRegisterScene::Mode::Bind);
    fillForm();
    icBnetPacket request = confirm(Command::BindPhone, Command::BindPhone, 1);
    EXPECT_EQ(request.ReadString(), kNew.first);
    EXPECT_EQ(request.ReadString(), "123456");
    EXPECT_EQ(request.ReadString(), "Tester");

    // Account data, as after a purchase, saves the login type again.
    server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", kChips, kDiamonds});
    advance(0.5f);
    EXPECT_EQ(stored(), kOld);
    EXPECT_EQ(savedLoginType(), LoginType::Visitor);
    EXPECT_EQ(findNode(popupName::kRegister), nullptr);
}

TEST_F(PhoneAccountTest, ABindingWhoseAnswerIsLostIsDoneWhenTheNextLoginNeedsNoPhone)
{
    loseBinding(false);
    EXPECT_EQ(findNode(popupName::kRegister), nullptr);
    EXPECT_EQ(stored(), kNew);
    EXPECT_EQ(savedLoginType(), LoginType::Phone);
}

TEST_F(PhoneAccountTest, ABindingWhoseAnswerIsLostMayBeTriedAgainWhenTheNextLoginNeedsAPhone)
{
    loseBinding(true);
    ASSERT_NE(findNode(popupName::kRegister), nullptr);
    EXPECT_EQ(stored(), kOld);
    EXPECT_EQ(savedLoginType(), LoginType::Visitor);

    tap("Ensure");
    expectRequest(Command::BindPhone);
    server().send(Command::BindPhone, {0, ""});
    advance(0.5f);
    EXPECT_EQ(findNode(popupName::kRegister), nullptr);
    EXPECT_EQ(stored(), kNew);
}

TEST_F(PhoneAccountTest, AResetLogsInWithTheNewPassword)
{
    openForm("ForgetPassWord");
    fillForm();
    confirm(Command::ResetPassword, Command::ResetPassword, 1);
    EXPECT_EQ(stored(), kOld);
    EXPECT_EQ(controller().GetSceneType(), SceneType::Login);

    confirm(Command::ResetPassword, Command::ResetPassword, 0);
    EXPECT_EQ(nextLogin(), kNew);
    EXPECT_TRUE(reachesLobby());
}

// The login with the new password after a reset whose answer was lost tells whether the hall took it. Only a login that
// the hall takes stores it; a refused one, as after a wrong code, leaves the old one good and the player at the
// choices.
TEST_F(PhoneAccountTest, ANewPasswordWhoseAnswerIsLostIsStoredOnlyOnceItsLoginIsTaken)
{
    openForm("ForgetPassWord");
    loseNewPassword();
    server().send(Command::LoginResult, {1, "Wrong phone number or password"});
    advance(0.5f);
    EXPECT_EQ(textOf(popupName::kTopTip), LocalizedIt("str_account_form_unanswered"));
    expectNobodyLoggedInOnTheNextLink();

    // A hall that keeps the link talking and never answers that login.
    loseNewPassword();
    for (int beat = 0; beat < 4; ++beat) {
        advance(4);
        server().send(Command::Heartbeat);
    }
    advance(5);
    expectNobodyLoggedInOnTheNextLink();

    // Unanswered while the link holds, and taken.
    fillForm();
    tap("Ensure");
    expectRequest(Command::ResetPassword);
    advance(std::chrono::duration<float>(protocol::kAnswerDeadline).count());
    EXPECT_EQ(nextLogin(), kNew);
    EXPECT_EQ(stored(), kOld);
    server().send(Command::LoginResult, {0, ""});
    server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", kChips, kDiamonds});
    EXPECT_TRUE(reachesLobby());
    EXPECT_EQ(stored(), kNew);
    EXPECT_EQ(savedLoginType(), LoginType::Phone);
}

// The login with a new password is paired with its own answer by the order of the link, whatever went after it. The
// player chooses to play as a visitor while it is out: the hall's taking it still stores the new password, which is
// the phone's now, and the visitor's login has the last word.
TEST_F(PhoneAccountTest, ANewPasswordThatTheHallTakesIsStoredThoughAnotherLoginWentAfterIt)
{
    openForm("ForgetPassWord");
    loseNewPassword();
    controller().forgetLastLogin();
    controller().LoginGameByType(LoginType::Visitor);
    expectRequest(Command::GuestLogin);

    server().send(Command::LoginResult, {0, ""});
    server().send(Command::AccountData, {1, kUserId + 1, 0, "Phone", "token", 0, "", kChips, kDiamonds});
    server().send(Command::LoginResult, {0, ""});
    server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", kChips, kDiamonds});
    advance(0.5f);
    EXPECT_EQ(stored(), kNew);
    EXPECT_EQ(savedLoginType(), LoginType::Visitor);
    EXPECT_EQ(g_MyUserData->GetID(), kUserId);
}

// The login with a new password goes down with its link, and no answer on the next link is to it: the refusal of the
// player's own login there makes him a visitor, as any refused login does, and is not taken for the new password's.
TEST_F(PhoneAccountTest, NoAnswerOnTheNextLinkIsTakenForTheNewPasswordsLogin)
{
    openForm("ForgetPassWord");
    loseNewPassword();
    server().dropConnections();
    reachHall();
    advance(1);
    EXPECT_EQ(server().count(Command::PhoneLogin), 0);

    tap("Close");
    tap("QvLoginBtn");
    tap("Login");
    EXPECT_EQ(nextLogin(), stored());
    server().send(Command::LoginResult, {1, "Wrong password"});
    expectRequest(Command::GuestLogin);
    EXPECT_NE(textOf(popupName::kTopTip), LocalizedIt("str_account_regist_failed"));
}

TEST_F(PhoneAccountTest, NoPasswordReachesTheLog)
{
    const support::log::Level level = support::log::level();
    support::log::setLevel(support::log::Level::Debug);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();

    openForm("Login");
    EXPECT_EQ(nextLogin(), kOld);
    returnToChoices();
    for (const auto& [link, request] :
         {std::pair{"Register", Command::RegisterPhone}, {"ForgetPassWord", Command::ResetPassword}}) {
        controller().SetHallLoginStatus(HallStatus::Connected);
        tap("QvLoginBtn");
        tap(link);
        fillForm();
        tap("Ensure");
        expectRequest(request);
        tap("Close");
    }
    server().send(Command::ResetPassword, {0, ""});
    EXPECT_EQ(nextLogin(), kNew);

    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    support::log::setLevel(level);
    EXPECT_NE(log, "");
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
}

TEST_F(PhoneAccountTest, WithoutALinkNothingIsStored)
{
    openForm("Register");
    fillForm();
    server().setListening(false);
    server().dropConnections();
    advance(0.5f);
    expectRefused("Ensure", Command::RegisterPhone);
    EXPECT_EQ(stored(), kOld);
}

// The answer to a registration or a binding sent while a login is out would be for whichever account that login
// brings. A code is the phone's, and goes.
TEST_F(PhoneAccountTest, NoRegistrationOrBindingGoesWhileALoginIsOut)
{
    openForm("Register");
    fillForm();
    controller().LoginGameByType(LoginType::Visitor);
    expectRequest(Command::GuestLogin);
    expectRefused("Ensure", Command::RegisterPhone);
    tap("GetCode");
    expectRequest(Command::SendCode);
    tap("Close");
    server().dropConnections();

    // The visitor's binding, while his login goes again after a cut.
    enterLobby();
    CRegisterScene::open(CRegisterScene::Mode::Bind);
    fillForm();
    server().dropConnections();
    reachHall();
    expectRequest(Command::GuestLogin);
    expectRefused("Ensure", Command::BindPhone);
    tap("GetCode");
    expectRequest(Command::SendCode);
    EXPECT_EQ(stored(), kOld);
}

// A code and a new password are the phone's, and nothing is stored before the answer. While the hall is away they reach
// no server, wait for the link, and come back with its next change with nothing done; while a login is out they go.
TEST_F(PhoneAccountTest, ACodeAndANewPasswordGoWhateverTheHallIsDoing)
{
    const auto press = [this] {
        RemovePopuUpViewIm(popupName::kTopTip);
        tap("GetCode");
        tap("Ensure");
        EXPECT_NE(textOf(popupName::kTopTip), login::tip::kNoLink);
        EXPECT_FALSE(isEnabled("GetCode"));
        EXPECT_FALSE(isEnabled("Ensure"));
        EXPECT_EQ(stored(), kOld);
    };
    openForm("ForgetPassWord");
    fillForm();

    const struct {
        const char* hall;
        bool isListening;
        HallStatus status;
    } aways[] = {
        // The tries at the link are refused: the next one lets both go.
        {"between tries", false, HallStatus::Reconnect},
        // Linked to the entry server, which would take them in and answer nothing: the move to the hall lets them go.
        {"at the entry", true, HallStatus::Connecting},
    };
    for (const auto& [hall, isListening, status] : aways) {
        SCOPED_TRACE(hall);
        server().setListening(isListening);
        server().dropConnections();
        ASSERT_TRUE(stepUntil([this, status, isListening = isListening] {
            return controller().GetHallLoginStatus() == status &&
                   (!isListening || server().count(Command::HallAddress) > 0);
        }));
        press();
        if (isListening) {
            reachHall();
        } else {
            EXPECT_TRUE(stepUntil([] { return isEnabled("GetCode") && isEnabled("Ensure"); }));
            server().setListening(true);
            reachHall();
        }
        advance(2);
        EXPECT_TRUE(isEnabled("GetCode"));
        EXPECT_TRUE(isEnabled("Ensure"));
        EXPECT_EQ(server().count(Command::SendCode), 0);
        EXPECT_EQ(server().count(Command::ResetPassword), 0);
        // Nothing logs in with a password that no server has seen.
        EXPECT_EQ(server().count(Command::PhoneLogin), 0);
        EXPECT_EQ(stored(), kOld);
    }

    controller().LoginGameByType(LoginType::Visitor);
    expectRequest(Command::GuestLogin);
    press();
    expectRequest(Command::SendCode);
    expectRequest(Command::ResetPassword);
}

TEST_F(PhoneAccountTest, ASecondCodeRestartsTheCountdown)
{
    openForm("Register");
    server().send(Command::SendCode, {0, "", 60});
    advance(1.5f);
    EXPECT_EQ(textOf("GetCode"), "重新发送59");

    fill("AccountField", kNew.first);
    server().send(Command::SendCode, {0, "", 3});
    tap("GetCode");
    EXPECT_EQ(textOf("GetCode"), "重新发送3");
    EXPECT_EQ(server().count(Command::SendCode), 0);

    advance(3);
    EXPECT_EQ(textOf("GetCode"), "获取验证码");
    tap("GetCode");
    EXPECT_EQ(expectRequest(Command::SendCode).ReadString(), kNew.first);
}

TEST_F(PhoneAccountTest, ARefusedCodeMayBeAskedForAgain)
{
    openForm("Register");
    fill("AccountField", kNew.first);
    tap("GetCode");
    expectRequest(Command::SendCode);
    const auto& button = dynamic_cast<const engine::Button&>(*findNode("GetCode"));
    EXPECT_FALSE(button.isEnabled());

    server().send(Command::SendCode, {1, "", 60});
    advance(0.5f);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(textOf("GetCode"), "获取验证码");
    tap("GetCode");
    expectRequest(Command::SendCode);
}

TEST_F(PhoneAccountTest, AFormOpenedAgainWhileItsRequestsAreOutShowsThemWaitingAndSendsNothing)
{
    const struct {
        const char* link;
        Command request;
        Command reply;
    } forms[] = {{"Register", Command::RegisterPhone, Command::BindPhone},
                 {"ForgetPassWord", Command::ResetPassword, Command::ResetPassword}};
    reachChoices();
    for (const auto& [link, request, reply] : forms) {
        SCOPED_TRACE(link);
        tap("QvLoginBtn");
        tap(link);
        fillForm();
        tap("GetCode");
        expectRequest(Command::SendCode);
        tap("Ensure");
        expectRequest(request);
        tap("Close");
        advance(0.5f);

        tap("QvLoginBtn");
        tap(link);
        EXPECT_FALSE(isEnabled("GetCode"));
        EXPECT_FALSE(isEnabled("Ensure"));
        fillForm();
        tap("GetCode");
        tap("Ensure");
        advance(1);
        EXPECT_EQ(server().count(Command::SendCode), 0);
        EXPECT_EQ(server().count(request), 0);

        // Both answers come to the form that is open now, which waits for the next code as the server says.
        server().send(Command::SendCode, {0, "", 60});
        server().send(reply, {1, ""});
        advance(0.5f);
        EXPECT_FALSE(isEnabled("GetCode"));
        EXPECT_EQ(textOf("GetCode"), "重新发送60");
        EXPECT_TRUE(isEnabled("Ensure"));
        EXPECT_EQ(stored(), kOld);
        tap("Close");
        advance(0.5f);
    }
}

TEST_F(PhoneAccountTest, ABindingSentFromAFormThatWasClosedWaitsInTheProfile)
{
    enterLobby();
    g_MyUserData->setNeedBind(true);
    CRegisterScene::open(CRegisterScene::Mode::Bind);
    fillForm();
    tap("Ensure");
    expectRequest(Command::BindPhone);
    tap("Close");
    advance(0.5f);

    tap("UserHeaderBtn");
    EXPECT_FALSE(isEnabled("BindCountBtn"));
    server().send(Command::BindPhone, {1, ""});
    advance(0.5f);
    EXPECT_TRUE(isEnabled("BindCountBtn"));
    EXPECT_EQ(stored(), kOld);
}

TEST_F(PhoneAccountTest, OnlyOtherCredentialsLogInAgain)
{
    store().setIntegerForKey(setting::kRememberPassword, 0);
    reachChoices();
    tap("QvLoginBtn");
    EXPECT_EQ(dynamic_cast<engine::EditBox&>(*findNode("PasswordField")).getText(), "");
    tap("Login");
    EXPECT_EQ(nextLogin(), kOld);

    returnToChoices();
    tap("QvLoginBtn");
    tap("Login");
    returnToChoices();
    EXPECT_EQ(server().count(Command::PhoneLogin), 0);

    tap("QvLoginBtn");
    fill("AccountField", kNew.first);
    fill("PasswordField", kNew.second);
    tap("Login");
    EXPECT_EQ(nextLogin(), kNew);
}
