#include "protocol/NetSystem.h"

#include "app/UserData.h"
#include "popups/PopupNames.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "scenes/lobby/SumScene.h"
#include "scenes/login/ForgetPassWordScene.h"
#include "scenes/login/RegisterScene.h"

using namespace protocol;

namespace {

/// The phone number and password of the form are the account's now, and log in from now on.
void takePhoneAccount()
{
    controller().storeChangedAccount();
    controller().SetLastLoginType(LoginType::Phone);
    controller().SetHallLoginStatus(HallStatus::LoggedIn);
    showTip("str_account_regist_success", kShortTipSeconds);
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

void CNetSystem::RequireSendCode(const std::string& phone)
{
    Request(Command::SendCode).string(phone).sendToHall();
}

// Int result, String unused, Int seconds until the next code
void CNetSystem::ProcessSendCode(Reader& in)
{
    if (in.int32() != 0) {
        showTip("str_net_phone_code_failed", kShortTipSeconds);
        if (g_registScene)
            g_registScene->AfterCodeRefused();
        if (g_forgetPasswdScene)
            g_forgetPasswdScene->AfterCodeRefused();
        return;
    }
    in.string();
    const int seconds = in.int32();
    showTip("str_net_phone_code_success", kShortTipSeconds);
    if (g_registScene)
        g_registScene->AfterSendCode(seconds);
    if (g_forgetPasswdScene)
        g_forgetPasswdScene->AfterSendCode(seconds);
}

void CNetSystem::RequireRegistAccount(const mobileRegist_t& account)
{
    sendPhoneAccount(Command::RegisterPhone, account);
}

void CNetSystem::RequireBindAccount(const mobileRegist_t& account)
{
    sendPhoneAccount(Command::BindPhone, account);
}

// Int result, String unused
void CNetSystem::ProcessMobileRegist(Reader& in)
{
    const bool inLobby = controller().GetSceneType() == SceneType::SumHall;
    if (g_registScene)
        g_registScene->AfterAnswer();
    if (in.int32() == 0) {
        takePhoneAccount();
        if (!inLobby)
            controller().LoadSumHallScene();
        postWaitingReports();
    } else {
        showTip("str_account_regist_failed", kShortTipSeconds);
    }
    if (inLobby)
        RemovePopuUpView(popupName::kRegister);
}

void CNetSystem::RequireMobileForgetPassword(const std::string& phone, const std::string& code,
                                             const std::string& newPassword)
{
    Request(Command::ResetPassword).string(phone).string(code).string(newPassword).sendToHall();
}

// Int result, String unused
void CNetSystem::ProcessForgetMobileNo(Reader& in)
{
    if (g_forgetPasswdScene)
        g_forgetPasswdScene->AfterAnswer();
    if (in.int32() != 0) {
        showTip("str_account_regist_failed", kShortTipSeconds);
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
    if (!g_registScene || !g_registScene->takeUnconfirmedBinding() || g_MyUserData->getNeedBind())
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
    if (CSumScene* lobby = controller().GetSumHallScene())
        lobby->UpdateFangKa();
}
