#include "scenes/login/PhoneLogin.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "scenes/login/ForgetPassWordScene.h"
#include "scenes/login/LoginRules.h"
#include "scenes/login/RegisterScene.h"
#include "ui/Screen.h"

using namespace engine;

bool CPhoneLogin::init()
{
    setName("PhoneLogin");
    DrUserDefault& store = *DrUserDefault::getInstance();
    m_account = store.getStringForKey(setting::kAccountName);
    m_password = store.getStringForKey(setting::kPassword);
    const bool remembers = store.getIntegerForKey(setting::kRememberPassword) != 0;

    const LayoutFile layout("PhoneLogin.json");
    Node* const centre = addPanel(layout, "PhoneLoginNode");
    for (const char* name : {"AccountBg", "PasswordBg"})
        layout.image(name, centre);
    for (const char* name : {"TitleFontString", "AccountLabel", "PasswordLabel"})
        layout.label(name, centre);
    addField(layout, "AccountField", InputMode::PhoneNumber, m_account);
    addPasswordField(layout, "PasswordField", m_password, remembers);

    layout.label("RegistFont",
                 layout.button("Register", onTap([this] { OnRegister(); }, press::kGrowAndDarken), centre));
    layout.label("LoginFont", layout.button("Login", onTap([this] { OnLogin(); }, press::kGrowAndDarken), centre));
    addLinks(layout, centre);
    UpdateCheckBoxRememberPasswd(remembers);
    return true;
}

void CPhoneLogin::addLinks(const LayoutFile& layout, Node* centre)
{
    const auto addLink = [&](const char* name, std::function<void()> action) {
        Button* const link = layout.button(name, onTap(std::move(action), press::kGrowAndDarken), centre);
        if (link)
            link->setCascadeColor(true);
        return link;
    };
    Button* const remember = addLink("RememberPassword", [this] { OnRememberPassword(); });
    layout.label("RememberLabel", layout.sprite("CheckBg", remember));
    m_checkMark = layout.sprite("CheckGou", remember);
    layout.label("ForgetLabel", addLink("ForgetPassWord", [this] { OnForgetScene(); }));
}

void CPhoneLogin::UpdateCheckBoxRememberPasswd(bool remember)
{
    m_remembers = remember;
    if (m_checkMark)
        m_checkMark->setVisible(remember);
}

void CPhoneLogin::OnRememberPassword()
{
    UpdateCheckBoxRememberPasswd(!m_remembers);
    DrUserDefault::getInstance()->setIntegerForKey(setting::kRememberPassword, m_remembers ? 1 : 0);
}

void CPhoneLogin::OnLogin()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    if (m_account.empty() || m_password.empty()) {
        controller.AddTopTipMsg(m_account.empty() ? login::tip::kNoPhone : login::tip::kNoPassword);
        return;
    }

    DrUserDefault& store = *DrUserDefault::getInstance();
    if (m_account != store.getStringForKey(setting::kAccountName) ||
        m_password != store.getStringForKey(setting::kPassword))
        controller.forgetLastLogin();
    store.setStringForKey(setting::kAccountName, m_account);
    store.setStringForKey(setting::kPassword, m_password);

    // A login kept until the link is back would log in behind this popup, which stays; the player asks again then.
    if (const HallStatus status = controller.GetHallLoginStatus();
        status == HallStatus::Connecting || status == HallStatus::Reconnect) {
        controller.AddTopTipMsg(login::tip::kNoLink);
        return;
    }
    controller.LoginGameByType(LoginType::Phone);
    const HallStatus status = controller.GetHallLoginStatus();
    if (status == HallStatus::LoginSent || status == HallStatus::LoggedIn)
        controller.LoadSumHallScene();
    else
        controller.AddTopTipMsg(login::tip::kNoLink);
}

// This popup goes first, since it takes the pack that the next one needs with it.

void CPhoneLogin::OnRegister()
{
    DismissItCallBack(this);
    CRegisterScene::open(CRegisterScene::Mode::Register);
}

void CPhoneLogin::OnForgetScene()
{
    DismissItCallBack(this);
    showInPlace(CForgetPassWordScene::create());
}
