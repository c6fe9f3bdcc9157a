/*
 * Asks for a Facebook authorisation and turns its answer into a login. facebookAuth shows a
 * waiting tip and hands over the static authCallback, which may be called long after the scene has
 * gone. The callback stores the identity, then looks the scene up through the controller and
 * starts the usual exit slide, at whose end the login happens.
 */
#include "scenes/login/LoginScene.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "support/platform/SocialLogin.h"
#include "ui/widgets/Popups.h"

namespace {

// Only an upper limit of ten minutes, for an answer that never comes; authCallback removes the tip
// sooner.
constexpr float kAuthTipSeconds = 600;

std::string valueOf(const social::Identity& data, const char* key, const char* fallback = "")
{
    const auto found = data.find(key);
    // An entry that is present but empty counts as missing, so it gets the fallback too.
    return found == data.end() || found->second.empty() ? fallback : found->second;
}

void logResult(int status, const social::Identity& data)
{
    support::log::verbose("#### 授权回调");
    switch (status) {
    case social::kAuthorised: support::log::verbose("#### 授权完成"); break;
    case social::kFailed: support::log::notice("#### 授权出错"); break;
    case social::kCancelled: support::log::verbose("#### 取消授权"); break;
    default: support::log::notice("#### 未知类型"); break;
    }
    // Never the values: the uid is all that a login needs.
    for (const auto& entry : data)
        support::log::verbose("#### data  {}", entry.first);
}

void storeIdentity(const social::Identity& data)
{
    // The identity is kept twice: in the controller for this run and in the user defaults for
    // later ones. A missing name or gender gets a fallback, while a missing icon address stays
    // empty.
    facebookLogin_t& record = CZelcoMain::instance()->m_facebookLogin;
    record.uid = valueOf(data, "uid");
    record.name = valueOf(data, "name", "Corvello");
    record.gender = valueOf(data, "gender", "male");
    record.iconUrl = valueOf(data, "iconurl");

    DrUserDefault& store = *DrUserDefault::getInstance();
    store.setStringForKey(setting::kFacebookUid, record.uid);
    store.setStringForKey(setting::kFacebookName, record.name);
    store.setStringForKey(setting::kFacebookGender, record.gender);
    store.setStringForKey(setting::kFacebookIconUrl, record.iconUrl);
    store.setIntegerForKey(setting::kFacebookTokenTime, static_cast<int>(support::Clock::seconds()));
}

} // namespace

void CLoginScene::facebookAuth()
{
    support::log::verbose("授权");
    CZelcoMain::instance()->AddTipMsgInprocess("Facebook auth...", kAuthTipSeconds);
    social::getPlatformInfo(social::kFacebook, authCallback);
}

void CLoginScene::authCallback(int /*platform*/, int status, const social::Identity& data)
{
    logResult(status, data);
    // Before any check, so the tip also goes after a failure or a cancellation.
    RemovePopuUpViewIm(popupName::kInProcessTip);
    const std::string uid = valueOf(data, "uid");
    // An authorisation without a uid is no use for a login and leaves the stored identity
    // untouched.
    if (status != social::kAuthorised || uid.empty())
        return;

    // Must be read before storeIdentity, which overwrites the stored uid and would make every
    // account look the same.
    const bool isOtherAccount = uid != DrUserDefault::getInstance()->getStringForKey(setting::kFacebookUid);
    storeIdentity(data);

    // A player who has chosen another way in meanwhile goes on with that.
    CZelcoMain& controller = *CZelcoMain::instance();
    CLoginScene* const scene = controller.GetLoginScene();
    // The new identity stays stored even when the exit is not started here.
    if (!scene || scene->m_leaving)
        return;
    if (isOtherAccount)
        controller.forgetLastLogin();
    // Both are set before the slide, because OnLoginButtonsHidden reads them when it ends.
    controller.m_nextScene = NextScene::SumHall;
    scene->m_justAuthorised = true;
    scene->playHideAnim();
}
