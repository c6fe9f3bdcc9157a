#include "app/ZelcoMain.h"

#include "app/Localized.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "net/BnetPacket.h"
#include "protocol/Links.h"
#include "protocol/NetSystem.h"
#include "protocol/PendingRequests.h"
#include "scenes/lobby/SumScene.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/TextUtil.h"

#include <charconv>

namespace {

/// Whole seconds of the clock that must be exceeded, as the silence's are: attempts to connect are 2 s apart.
constexpr int kReconnectPause = 1;
/// A cut that mends at the next try is not worth a word; a server that is away is.
constexpr int kFailuresBeforeTelling = 3;

constexpr std::uint8_t kVisitorLoginKind = 1;
constexpr int kFacebookLoginKind = 2;

} // namespace

void CZelcoMain::LoopGameTimer()
{
    if (m_kickedOut)
        return;

    CNetSystem& net = *CNetSystem::instance();
    net.ReceivePacket();
    handArrivedPackets();
    net.letGoOverdueRequests();

    if (m_kickedOut || m_hallStatus == HallStatus::LoggedIn)
        return;
    if (m_hallStatus == HallStatus::Connected && isLoginWaiting())
        LoginGameByType(m_deferredLogin);
    watchHallLink();
}

void CZelcoMain::handArrivedPackets()
{
    // Every packet that has arrived is handled in this frame, in order. At one a frame, a device that manages only a
    // few frames a second falls further behind its table with every hand, and sees its turn when the server has folded
    // it. A handler may replace the scene, which the next packet then finds as it would in the next frame, or end a
    // link, which empties the queue; after a login elsewhere nothing more is handled. A transport thread that is
    // pushing ends the share of its queue, so that it cannot hold the frame.
    CNetSystem& net = *CNetSystem::instance();
    for (const auto pop : {&CNetSystem::PopPacketQlib, &CNetSystem::PopPacket}) {
        while (!m_kickedOut) {
            const std::unique_ptr<icBnetPacket> packet = (net.*pop)();
            if (!packet)
                break;
            net.ProcessPacket(packet.get());
        }
    }
}

void CZelcoMain::watchHallLink()
{
    // The player may take as long as he likes over the login choices.
    if (m_sceneType == SceneType::Login && m_hallStatus == HallStatus::Connected && m_kaiGuanReceived) {
        m_failedHallTries = 0;
        return;
    }

    // A link that answers late is waited for: only silence for the whole time gives it up.
    const std::int64_t now = support::Clock::seconds();
    if (m_hallStatus != HallStatus::Reconnect && now - m_watchdogResetTime > protocol::kLongestSilence.count()) {
        support::log::notice("the hall link is silent; connecting again");
        SetHallLoginStatus(HallStatus::Reconnect);
        showNetworkTip();
    }
    // A hall that keeps the link talking may still never answer the login. It goes again on a new link, which the
    // pause after this one's end brings.
    if (m_hallStatus == HallStatus::LoginSent && support::Clock::ticks() - m_loginSentAt >= protocol::kAnswerDeadline) {
        support::log::notice("the hall has not answered the login; connecting again");
        // One with a new password that the hall never answered is not made again with the stored one: the player has
        // not chosen that, and a refusal would make him a visitor. Nor is one of an account that he has left.
        const bool isChangedAccountLogin =
            m_changedAccountLogin && m_changedAccountLogin == CNetSystem::instance()->lastLogin();
        m_deferredLogin = isChangedAccountLogin || m_hasLeftAccount ? LoginType::None : m_lastLoginType;
        CNetSystem::instance()->CloseHallConnection();
    }
    if (m_hallStatus == HallStatus::Reconnect && now - m_lastConnectTime > kReconnectPause) {
        restartWatchdog();
        CNetSystem::instance()->ConnectToHall();
    }
}

void CZelcoMain::restartWatchdog()
{
    m_watchdogResetTime = m_lastConnectTime = support::Clock::seconds();
}

void CZelcoMain::hearHallLink()
{
    m_watchdogResetTime = support::Clock::seconds();
}

void CZelcoMain::hallLinkEnded(bool failed)
{
    m_lastConnectTime = support::Clock::seconds();
    if (failed && ++m_failedHallTries >= kFailuresBeforeTelling && !m_kickedOut)
        showNetworkTip();
}

void CZelcoMain::showNetworkTip()
{
    const std::int64_t now = support::Clock::seconds();
    if (now - m_outOfReachToldTime <= protocol::kLongestSilence.count())
        return;
    m_outOfReachToldTime = now;
    AddTopTipMsg(LocalizedIt("str_network_error"));
}

void CZelcoMain::SetHallLoginStatus(HallStatus status)
{
    m_hallStatus = status;
    if (status != HallStatus::LoggedIn)
        return;
    m_loginUnanswered = false;
    m_failedHallTries = 0;

    DrUserDefault& store = *DrUserDefault::getInstance();
    store.setIntegerForKey(setting::kLoginType, static_cast<int>(m_lastLoginType));
    if (m_lastLoginType == LoginType::Visitor)
        store.setIntegerForKey(setting::kIsFirstLogin, 0);
    SaveGameConfig();

    g_MyUserData->setNeedBind(false);
    if (CSumScene* lobby = GetSumHallScene())
        lobby->removeChildByName("CUserInfoScene");
}

void CZelcoMain::LoginGameByType(LoginType type)
{
    CNetSystem& net = *CNetSystem::instance();
    // The player has chosen a way in, or one that he chose goes again: the account logged in is his once more, or
    // this login replaces it.
    m_hasLeftAccount = false;
    const bool asksHeld = std::exchange(m_isAccountAskHeld, false);
    if (std::exchange(m_kickedOut, false)) {
        restartWatchdog();
        net.ConnectToHall();
    }

    // Credentials are for the hall alone, and a request made on the way there would be lost.
    const bool linkIsUp = m_hallStatus != HallStatus::Connecting && m_hallStatus != HallStatus::Reconnect;
    const bool hallReached = linkIsUp && net.GetNetType() == NetType::HallServer;
    m_deferredLogin = hallReached ? LoginType::None : type;
    const bool loginSent = m_hallStatus == HallStatus::LoginSent || m_hallStatus == HallStatus::LoggedIn;
    if (!hallReached || (loginSent && type == m_lastLoginType)) {
        // Back to the account still logged in, whose account data a request lost while he was away.
        if (asksHeld && hallReached && m_hallStatus == HallStatus::LoggedIn)
            net.askAccountAgain();
        return;
    }

    restartWatchdog();
    SetHallLoginStatus(HallStatus::LoginSent);
    m_loginSentAt = support::Clock::ticks();
    // Another way in may be another account; the same one again, after a cut, keeps what the last login told.
    if (type != m_lastLoginType && m_hasAccount)
        net.forgetAccount();
    if (!sendLogin(type))
        return;
    m_lastLoginType = type;
    m_loginUnanswered = true;
}

bool CZelcoMain::sendLogin(LoginType type)
{
    switch (type) {
    case LoginType::Visitor: LoginGameVisitor(); return true;
    case LoginType::Phone: LoginGamePhone(); return true;
    case LoginType::Facebook: loginWithFacebook(); return true;
    case LoginType::WeChat: return true;
    default: return false;
    }
}

bool CZelcoMain::askAccountAgain()
{
    if (m_hasLeftAccount) {
        m_isAccountAskHeld = true;
        return false;
    }
    // A login on the link that is logged in already changes nothing on the server but the token, and its account
    // data come as quietly as those of a balance that the server changed. Before the login, its own data will come.
    return m_hallStatus == HallStatus::LoggedIn && sendLogin(m_lastLoginType);
}

void CZelcoMain::LoginGameVisitor()
{
    CNetSystem::instance()->LoginHallServer_Vistor({kVisitorLoginKind, GetUUID(), GetDeviceName(), {1, 1, 4, 1}});
}

void CZelcoMain::LoginGamePhone()
{
    if (m_sendsChangedAccount) {
        m_changedAccountLogin = CNetSystem::instance()->LoginHallServer_Phone(m_changeAccount, m_changePassword);
        return;
    }
    DrUserDefault& store = *DrUserDefault::getInstance();
    CNetSystem::instance()->LoginHallServer_Phone(store.getStringForKey(setting::kAccountName),
                                                  store.getStringForKey(setting::kPassword));
}

void CZelcoMain::storeChangedAccount()
{
    DrUserDefault& store = *DrUserDefault::getInstance();
    store.setStringForKey(setting::kAccountName, m_changeAccount);
    store.setStringForKey(setting::kPassword, GetChangePasswd());
}

void CZelcoMain::logInWithChangedAccount()
{
    forgetLastLogin();
    m_sendsChangedAccount = true;
    LoginGameByType(LoginType::Phone);
    m_sendsChangedAccount = false;
}

bool CZelcoMain::answersChangedAccountLogin(const std::optional<protocol::Sent>& login)
{
    if (!login || login != m_changedAccountLogin)
        return false;
    m_changedAccountLogin.reset();
    return true;
}

void CZelcoMain::loginWithFacebook()
{
    DrUserDefault& store = *DrUserDefault::getInstance();
    m_facebookLogin = {.gender = store.getStringForKey(setting::kFacebookGender),
                       .iconUrl = store.getStringForKey(setting::kFacebookIconUrl),
                       .name = store.getStringForKey(setting::kFacebookName),
                       .uid = store.getStringForKey(setting::kFacebookUid),
                       .kind = kFacebookLoginKind};
    CNetSystem::instance()->LoginHallServer_FB(m_facebookLogin);
}

void CZelcoMain::OnNetworkTypeChange()
{
    restartWatchdog();
    CNetSystem::instance()->NetTypeChange_Hall();
    if (m_sceneType == SceneType::Room)
        CNetSystem::instance()->NetTypeChange_Room();
}

void CZelcoMain::EnterFriendRoomFromMagicWindows(const std::string& link)
{
    std::vector<std::string> parts;
    SplitString(link, '?', parts);
    if (parts.empty())
        return;
    int room = 0;
    std::from_chars(parts.front().data(), parts.front().data() + parts.front().size(), room);
    EnterFriendRoomFromMagicWindowsInt(room);
}

void CZelcoMain::EnterFriendRoomFromMagicWindowsInt(int room)
{
    if (room > 0 && m_sceneType != SceneType::Room && m_hallStatus != HallStatus::LoggedIn)
        g_RoomConfig.setMagicRoomID(room);
}
