#include "protocol/NetSystem.h"

#include "app/Deployment.h"
#include "app/Localized.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "engine/core/Scheduler.h"
#include "net/BnetConnector.h"
#include "popups/PopupNames.h"
#include "protocol/Json.h"
#include "protocol/JsonCommands.h"
#include "protocol/Links.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "scenes/lobby/SumScene.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UserHeader.h"

#include <cstdlib>
#include <utility>

using namespace protocol;

namespace {

constexpr int kLoggedInElsewhere = 800;
constexpr const char* kAskedAgainTimer = "AccountAskedAgain";
constexpr float kKickTipSeconds = 6.0f;
/// A head address up to this length stands for none.
constexpr std::size_t kBlankHeadUrlLength = 5;

float secondsOf(support::Clock::Duration span)
{
    return std::chrono::duration<float>(span).count();
}

void greet(LoginType type)
{
    if (type == LoginType::Visitor) {
        showTip("str_login_success_visitor", kShortTipSeconds);
        // The server names a new visitor after his device.
        if (g_MyUserData->getNickName() == CZelcoMain::GetDeviceName())
            g_MyUserData->setNickName(LocalizedIt("str_login_visitor_name"));
    } else if (type == LoginType::Phone) {
        showTip("str_login_success_mobile", kShortTipSeconds);
    } else if (type == LoginType::WeChat) {
        showTip("str_login_success_wechat", kShortTipSeconds);
    }
}

/// Account data come with each login, after a table and when the server changes a balance or a new visitor's head:
/// what they bring is never taken for a purchase, which only a purchase's own answer reports, and only a login's is
/// greeted.
void showAccount(LoginType type, bool isLogin)
{
    const bool isInPopup = GetChildFromRoot(popupName::kShop) || GetChildFromRoot(popupName::kUserInfo);
    if (isLogin && !isInPopup && controller().GetSceneType() == SceneType::SumHall)
        greet(type);

    refreshBalances();
    tellScreens(News::Account);
    UpdateGlobalOnlineSprite(g_MyUserData->GetHeadUrl());
}

/// The request for a table may have gone down with the hall link, and the table on the screen would stay empty for
/// good.
void askAgainForTable()
{
    const bool isStaying = controller().GetRoomScene() && controller().m_nextScene == NextScene::Room;
    if (isStaying && g_RoomConfig.GetIsFirstEnterRoom())
        controller().enterNextScene();
}

} // namespace

void CNetSystem::ConnectToHall()
{
    // First, so that closing the old connection does not count as losing the hall, and a connect that fails at once
    // leaves the link to be tried again.
    m_session.netType = NetType::EntryServer;
    controller().SetHallLoginStatus(HallStatus::Connecting);
    ChangeServer(deployment().entryHost, deployment().entryPort);
}

void CNetSystem::OnConnect()
{
    onLinkChange(Link::Hall);
    controller().hearHallLink();
    if (m_session.netType == NetType::EntryServer) {
        RequireHallAddress();
        return;
    }
    RequireNewestKaiGuan();
    controller().SetHallLoginStatus(HallStatus::Connected);

    // The login scene starts the login itself, and one that the player has asked for goes before the saved one.
    const SceneType scene = controller().GetSceneType();
    if (scene == SceneType::Login || controller().isLoginWaiting() || controller().hasLeftAccount())
        return;
    // A login that the link took with it goes again, for only its answer would have saved it.
    const LoginType unanswered = controller().unansweredLogin();
    const LoginType type = unanswered != LoginType::None ? unanswered : savedLoginType();
    if (type == LoginType::Facebook && scene != SceneType::Room && isSocialLoginExpired())
        controller().LoadLoginScene();
    else if (type != LoginType::None)
        controller().LoginGameByType(type);
}

void CNetSystem::OnDisconnect(int reason)
{
    // Only the entry link that the game closes itself, on its way to the hall, is not a loss. Whether a connect is
    // refused, reset, or accepted and closed, the next try follows the reconnect pause.
    const bool endedByItself = reason != icBnetConnector::kClosedHere;
    if (endedByItself || m_session.netType == NetType::HallServer) {
        const bool wasLoggedIn = controller().GetHallLoginStatus() == HallStatus::LoggedIn;
        controller().SetHallLoginStatus(HallStatus::Reconnect);
        controller().hallLinkEnded(endedByItself && !wasLoggedIn);
    }
    // After the status, so that a screen that asks again on hearing of it waits for the next login.
    onLinkChange(Link::Hall);
    ClearPacketQlib();
    // The next message comes on another link, after another login.
    m_session.isBindingUntold = false;
    m_session.isAccountAskedAgain = m_session.isAccountToldAgain = false;
    engine::Scheduler::instance().unschedule(this, kAskedAgainTimer);
    // No account data will answer the login that was out. The table takes the token it has, and if the hall had
    // changed it, refuses, and the table link tries again after the next login.
    sendWaitingTableLogin();
}

void CNetSystem::askAccountAgain()
{
    if (!controller().askAccountAgain())
        return;
    // A hall that keeps the link talking and never answers the login goes again on a new link, as the first login
    // does, whose account data tell the balances. The deadline runs from the first login that is out, as for any
    // request: a login sent again after it does not keep the link for longer, for the book forgets a login at its
    // deadline, and a late answer to one would be taken for the next one's.
    if (std::exchange(m_session.isAccountAskedAgain, true))
        return;
    engine::Scheduler::instance().scheduleOnce(this, kAskedAgainTimer, secondsOf(kAnswerDeadline), [this] {
        support::log::notice("the hall has not answered the login sent again; connecting again");
        CloseHallConnection();
    });
}

bool CNetSystem::isHallLoginOut() const
{
    return m_session.isAccountAskedAgain || controller().GetHallLoginStatus() == HallStatus::LoginSent;
}

void CNetSystem::sendWaitingTableLogin()
{
    // The hall login that is out hands out a new token, and the table would refuse the one of the last; one that it
    // has refused goes no more.
    const bool isRefused = !m_session.refusedTableToken.empty() && m_session.loginToken == m_session.refusedTableToken;
    if (!m_session.isTableLoginWaiting || isHallLoginOut() || isRefused)
        return;
    m_session.isTableLoginWaiting = false;
    LoginGameServer(m_session.gameId);
}

void CNetSystem::RequireHallAddress()
{
    Request(Command::HallAddress).sendToHall();
}

// Int result; when 0: String host, Int port
void CNetSystem::ProcessHallIPAddress(Reader& in)
{
    if (in.int32() != 0)
        return;
    const std::string host = in.string();
    controller().SetHallLoginStatus(HallStatus::Connecting);
    ChangeServer(host, static_cast<unsigned short>(in.int32()));
    m_session.netType = NetType::HallServer;
}

void CNetSystem::RequireNewestKaiGuan()
{
    sendJsonToHall(Command::FeatureSwitches, {{"PlatCode", controller().m_platCode},
                                              {"ChannelCode", controller().m_channelCode},
                                              {"Version", controller().m_versionText}});
}

int CNetSystem::GetIsOpen(int index, const std::vector<std::string>& items)
{
    return index >= 0 && index < std::ssize(items) ? std::atoi(items[index].c_str()) : 0;
}

// String switch values, joined by '#'
void CNetSystem::ProcessNewKaiGuan(Reader& in)
{
    const std::optional<Json::Value> reply = parseJson(DecodeProtocol(&in.packet()));
    if (!reply)
        return;
    std::vector<std::string> items;
    SplitString(JsonToString(*reply, "KaiGuanInfo"), '#', items);

    controller().m_kaiGuanReceived = true;
    for (int i = 0; i < std::ssize(controller().m_kaiGuan); ++i)
        controller().m_kaiGuan[i] = GetIsOpen(i, items);
    controller().UpdateKaiGuan();
}

void CNetSystem::LoginHallServer_Vistor(const loginHall_t& login)
{
    Request request(Command::GuestLogin);
    request.byte(login.kind).string(login.deviceId).string(login.deviceName);
    for (const int value : login.values)
        request.int32(value);
    m_session.lastLogin = request.sendToHall();
}

void CNetSystem::LoginHallServer_FB(const facebookLogin_t& login)
{
    Request request(Command::FacebookLogin);
    request.string(login.uid).string(login.name).string(login.gender).string(login.iconUrl).int32(login.kind);
    m_session.lastLogin = request.sendToHall();
}

std::optional<Sent> CNetSystem::LoginHallServer_Phone(const std::string& account, const std::string& password)
{
    m_session.lastLogin = Request(Command::PhoneLogin).string(account).string(password).sendToHall();
    return m_session.lastLogin;
}

// Int result, String message
void CNetSystem::ProcessLoginPlat(Reader& in, const Answered& answered)
{
    const bool isAccepted = in.int32() == 0;
    if (controller().answersChangedAccountLogin(answered.reply)) {
        takeChangedAccountLogin(isAccepted);
        return;
    }
    // Accepted: the waiting reports go with the account data, which names the account that the hall logged in.
    if (isAccepted)
        return;
    controller().m_lastConnectTime = support::Clock::seconds();
    // A login of the account that the player has left, which was out when he left: he is at the login choices
    // already, and nothing logs in behind them. The next link waits for his choice.
    if (controller().hasLeftAccount()) {
        CloseHallConnection();
        return;
    }
    // Refused: the player goes on as a visitor, on the fresh connection that the watchdog makes in a moment.
    controller().AddNetConnectError(in.string(), kShortTipSeconds);
    DrUserDefault::getInstance()->setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::Visitor));
    controller().LoginGameByType(LoginType::Visitor);
    CloseHallConnection();
}

void CNetSystem::takeChangedAccountLogin(bool isAccepted)
{
    if (isAccepted) {
        controller().storeChangedAccount();
        if (controller().GetSceneType() == SceneType::Login)
            controller().LoadSumHallScene();
        return;
    }
    // The hall refused the form's login, so the reset or registration did not take and the stored login is still good.
    // Whether the code was wrong or the form never reached the hall, no answer came: that is what the player is told.
    // He stays where he was, with no way in chosen for him, and the refused login leaves nothing behind on a fresh
    // link.
    showTip("str_account_form_unanswered", kShortTipSeconds);
    controller().m_lastConnectTime = support::Clock::seconds();
    CloseHallConnection();
}

// Int avatar, Int user id, Int unused, String nickname, String login token, Int sex, String head address, Int64 chips,
// Int64 diamonds
void CNetSystem::ProcessAccountData(Reader& in)
{
    CUserData& me = *g_MyUserData;
    const std::string previousHeadUrl = me.GetHeadUrl();

    me.setHeaderID(in.int32());
    const int id = in.int32();
    // A registration logs the new account in without a login of the client's.
    if (m_session.gameId != 0 && id != m_session.gameId)
        forgetAccount();
    m_session.gameId = id;
    in.int32();
    me.setNickName(in.string());
    m_session.loginToken = in.string();
    me.SetSex(in.int32());
    me.SetHeadUrl(in.string());
    const std::int64_t chips = in.int64();
    const std::int64_t gain = storeBalances(chips, in.int64());
    me.SetID(m_session.gameId);
    me.setDaiLiID(0);

    controller().m_watchdogResetTime = support::Clock::seconds();
    controller().m_lastRankingRequestTime = 0;
    // The first account data since a login, or since a registration that the hall logged in by itself, or of another
    // account than the last ones; later ones only bring a changed balance or head.
    const bool isLogin = controller().GetHallLoginStatus() != HallStatus::LoggedIn || !controller().m_hasAccount;
    controller().m_hasAccount = true;
    controller().SetHallLoginStatus(HallStatus::LoggedIn);
    // They answer the login that asked for them again, if it is out; one that brings no daily offer leaves none to
    // be silenced.
    m_session.isAccountToldAgain = std::exchange(m_session.isAccountAskedAgain, false);
    engine::Scheduler::instance().unschedule(this, kAskedAgainTimer);
    sendWaitingTableLogin();
    const LoginType type = savedLoginType();

    // The link dropped between the upload of a photo and the news of its address.
    if (std::exchange(controller().m_avatarUpload.inProgress, false)) {
        m_session.showsUploadTip = false;
        RequestUploadUserHeader(0, previousHeadUrl);
    }
    // The news of a stored photo went down with the link, or its answer did: either way a login followed.
    const auto& untold = controller().m_avatarUpload.untold;
    if (isLogin && untold && untold->userId == m_session.gameId) {
        m_session.showsUploadTip = false;
        me.SetHeadUrl(untold->headUrl);
        me.setHeaderID(kOwnPhotoHead);
        RequestUploadUserHeader(kOwnPhotoHead, untold->headUrl);
    }
    if (type == LoginType::Facebook && me.GetHeadUrl().size() <= kBlankHeadUrlLength) {
        me.SetHeadUrl(controller().m_facebookLogin.iconUrl);
        me.setHeaderID(0);
        me.SetLocalHeader("");
        RequestUploadUserHeader(0, me.GetHeadUrl());
    }

    if (type == LoginType::Visitor)
        sendFirstProfile();

    showAccount(type, isLogin);
    postWaitingReports(gain, isLogin);
    if (!isLogin)
        return;
    // Once a login: the lobby's data do not change with the balance.
    requestLobbyData();
    askAgainForTable();
}

// Int code, String unused
void CNetSystem::ProcessKickLogout(Reader& in)
{
    CloseRoom();
    if (in.int32() != kLoggedInElsewhere)
        return;
    controller().m_kickedOut = true;
    CloseHallConnection();
    ClearPacket();
    ClearPacketQlib();
    showTip("str_account_login_other_place", kKickTipSeconds);
}
