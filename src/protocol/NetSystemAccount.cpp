#include "protocol/NetSystem.h"

#include "app/SettingKeys.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "engine/core/Scheduler.h"
#include "popups/PopupNames.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "scenes/lobby/SumScene.h"
#include "scenes/login/LoginRules.h"

#include <algorithm>

using namespace protocol;

namespace {

constexpr const char* kFormLoginTimer = "LogInWithPhoneForm";

/// A registration or a binding goes only to a hall that is connected with no login out, or logged in: a login that is
/// out may yet make another account the one that the form would be answered for. Otherwise the player is told that
/// there is no connection.
bool hallTakesPhoneForm()
{
    const HallStatus status = controller().GetHallLoginStatus();
    if (status == HallStatus::Connected || status == HallStatus::LoggedIn)
        return true;
    controller().AddTopTipMsg(login::tip::kNoLink);
    return false;
}

/// The phone number and password of the form are the account's now, and log in from now on.
void takePhoneAccount()
{
    controller().storeChangedAccount();
    controller().SetLastLoginType(LoginType::Phone);
    controller().SetHallLoginStatus(HallStatus::LoggedIn);
    showTip("str_account_regist_success", kShortTipSeconds);
}

/// Whether the hall's own link is up. A code or a new password is asked for whatever the hall is doing, but is
/// written only to that link: one written while it is away would wait in a link still connecting, or reach the entry
/// server, and be answered, if at all, after the book has let it go with the link.
bool isHallLinked()
{
    const HallStatus status = controller().GetHallLoginStatus();
    return status != HallStatus::Connecting && status != HallStatus::Reconnect;
}

void sendPhoneAccount(Command command, const mobileRegist_t& account)
{
    Request request(command);
    request.string(account.phone).string(account.code).string(account.nickName).int32(account.headerId);
    request.int32(account.sex).string(account.password).int32(account.accountKind).string(account.deviceId);
    request.sendToHall();
}

} // namespace

void CNetSystem::RequireChangeUserInfo(int sex, int avatar, const std::string& nickname)
{
    Request(Command::ChangeUserInfo).int32(avatar).int32(sex).string(nickname).sendToHall();
}

// Int result, String unused
void CNetSystem::ProcessUserInfoChange(Reader& in)
{
    const bool showsSuccess = std::exchange(m_session.showsProfileTip, true);
    if (in.int32() != 0)
        showTip("str_net_user_info_change_failed");
    else if (showsSuccess)
        showTip("str_net_user_info_change_success");
}

void CNetSystem::sendFirstProfile()
{
    const auto profile = std::exchange(controller().m_firstProfile, {});
    if (!profile)
        return;
    CUserData& me = *g_MyUserData;
    me.setNickName(profile->nickName);
    me.SetSex(profile->sex);
    // Without a choice the server's picture stays, and a photo has an upload of its own.
    if (profile->headerId > 0)
        me.setHeaderID(profile->headerId);
    m_session.showsProfileTip = false;
    RequireChangeUserInfo(me.GetSex(), me.getHeaderID(), me.getNickName());
}

void CNetSystem::forgetAccount()
{
    controller().m_hasAccount = false;
    controller().ForgetAccount();
    DrUserDefault::getInstance()->setIntegerForKey(setting::kBestRank, setting::kNeverRanked);
    // The new account's history is asked for at once, and a binding that the last one lost is not the new one's.
    m_session.askedAt.erase(Command::PayRecords);
    m_session.isBindingUnconfirmed = false;
    m_session.isBindingUntold = false;
    m_session.payoutAccountAsked = {};
    for (const News news : {News::Account, News::Balances, News::PayRecords, News::PayoutAccount, News::Gifts,
                            News::Wheel, News::Ranking})
        tellScreens(news);
    // The lobby's mark of free spins hears no news.
    if (CSumScene* lobby = controller().GetSumHallScene())
        lobby->OnUpdateZhuanPanNotice();
}

// Each code cancels the one before it, so a second request before the answer would spoil the code being typed. A code
// is for a phone, not for an account, and waits for no login. Asked for while the hall is away, it waits for the link
// to come back, which lets it go.
bool CNetSystem::RequireSendCode(const std::string& phone)
{
    if (!ask(Command::SendCode, Gate::None))
        return false;
    if (isHallLinked())
        Request(Command::SendCode).string(phone).sendToHall();
    return true;
}

// Int result, String unused, Int seconds until the next code
void CNetSystem::ProcessSendCode(Reader& in)
{
    if (in.int32() != 0) {
        m_session.codeWaitSeconds = -1;
        showTip("str_net_phone_code_failed", kShortTipSeconds);
    } else {
        in.string();
        m_session.codeWaitSeconds = std::max(in.int32(), 0);
        showTip("str_net_phone_code_success", kShortTipSeconds);
    }
    tellScreens(News::SmsCode);
}

// A second form would be refused, as its code has been used by the first. A registration is made on the login screen;
// a binding is the logged-in visitor's.
bool CNetSystem::RequireRegistAccount(const mobileRegist_t& account)
{
    if (!hallTakesPhoneForm() || !ask(Command::RegisterPhone, Gate::Link))
        return false;
    sendPhoneAccount(Command::RegisterPhone, account);
    return true;
}

bool CNetSystem::RequireBindAccount(const mobileRegist_t& account)
{
    if (!hallTakesPhoneForm() || !ask(Command::BindPhone))
        return false;
    sendPhoneAccount(Command::BindPhone, account);
    return true;
}

// Int result, String unused
void CNetSystem::ProcessMobileRegist(Reader& in)
{
    const bool inLobby = controller().GetSceneType() == SceneType::SumHall;
    if (in.int32() == 0) {
        takePhoneAccount();
        if (!inLobby)
            controller().LoadSumHallScene();
    } else {
        showTip("str_account_regist_failed", kShortTipSeconds);
    }
    if (inLobby)
        RemovePopuUpView(popupName::kRegister);
    tellScreens(News::PhoneForm);
}

// As the code: a new password is the phone's, and goes whatever the hall is doing.
bool CNetSystem::RequireMobileForgetPassword(const std::string& phone, const std::string& code,
                                             const std::string& newPassword)
{
    if (!ask(Command::ResetPassword, Gate::None))
        return false;
    if (isHallLinked())
        Request(Command::ResetPassword).string(phone).string(code).string(newPassword).sendToHall();
    return true;
}

// Int result, String unused
void CNetSystem::ProcessForgetMobileNo(Reader& in)
{
    if (in.int32() != 0) {
        showTip("str_account_regist_failed", kShortTipSeconds);
        tellScreens(News::PhoneForm);
        return;
    }
    controller().storeChangedAccount();
    if (controller().GetSceneType() == SceneType::Login) {
        controller().forgetLastLogin();
        controller().LoginGameByType(LoginType::Phone);
        controller().LoadSumHallScene();
    } else if (CSumScene* lobby = controller().GetSumHallScene()) {
        lobby->removeChildByName("CUserInfoScene");
    }
    showTip("str_account_regist_success", kShortTipSeconds);
    tellScreens(News::PhoneForm);
}

void CNetSystem::logInWithFormOnceLinked()
{
    // The drop has been noted by the time this first runs, and the link is on its way back.
    engine::Scheduler::instance().schedule(this, kFormLoginTimer, 0, [this] {
        const HallStatus status = controller().GetHallLoginStatus();
        if (status == HallStatus::Connecting || status == HallStatus::Reconnect)
            return;
        engine::Scheduler::instance().unschedule(this, kFormLoginTimer);
        // A login that went first, such as one that the player chose meanwhile, has the last word. The login of the
        // account that the player left for the form's screen has none.
        const bool isOnForm = status == HallStatus::LoggedIn && controller().GetSceneType() == SceneType::Login;
        if (status != HallStatus::Connected && !isOnForm)
            return;
        // A form that the hall refused, such as a reset or a registration with a wrong code, leaves the stored login
        // as good as it was: the form's number and password are stored, and the lobby comes, once the hall takes the
        // login (`ProcessLoginPlat`).
        controller().logInWithChangedAccount();
    });
}

// No fields
void CNetSystem::ProcessIsBindAccount(Reader&)
{
    g_MyUserData->setNeedBind(true);
    if (std::exchange(m_session.isBindingUntold, false))
        OnBindingTold();
}

void CNetSystem::OnBindingTold()
{
    // Only a binding whose answer the link lost waits for this, and only the visitor's own login follows it then.
    if (!std::exchange(m_session.isBindingUnconfirmed, false) || g_MyUserData->getNeedBind())
        return;
    takePhoneAccount();
    RemovePopuUpView(popupName::kRegister);
}

void CNetSystem::RequestUploadUserHeader(int kind, const std::string& url)
{
    Request(Command::UploadHead).byte(kind).string(url).sendToHall();
}

// Byte result
void CNetSystem::ProcessUploadUserHeader(Reader& in)
{
    controller().m_avatarUpload.untold.reset();
    if (in.byte() != 0)
        return;
    g_MyUserData->setHeaderID(0);
    if (m_session.showsUploadTip)
        showTip("str_upload_success");
}

// Short unused, Int room cards
void CNetSystem::ProcessReceiveUpdateFangKa(Reader& in)
{
    in.int16();
    g_MyUserData->SetCoin(in.int32());
    refreshBalances();
}
