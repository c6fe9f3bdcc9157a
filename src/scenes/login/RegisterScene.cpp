#include "scenes/login/RegisterScene.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

namespace {

constexpr const char* kDefaultNickname = "新玩家";

} // namespace

CRegisterScene* g_registScene = nullptr;

CRegisterScene::~CRegisterScene()
{
    if (g_registScene == this)
        g_registScene = nullptr;
}

bool CRegisterScene::init(Mode mode)
{
    m_mode = mode;
    setName(popupName::kRegister);
    const bool binds = mode == Mode::Bind;

    const LayoutFile layout("RegisterScene.json");
    engine::Node* const centre = addPanel(layout, "RegistNode");
    layout.label("TitleFontString", binds ? "绑定手机号码" : "手机号码注册", centre);
    if (engine::Label* const confirm = addForm(layout, centre))
        confirm->setText(binds ? "绑 定" : "注 册");
    g_registScene = this;
    return true;
}

void CRegisterScene::submit(const login::SmsForm& form)
{
    mobileRegist_t account{.phone = form.phone,
                           .code = form.code,
                           .nickName = kDefaultNickname,
                           .password = form.password,
                           .deviceId = CZelcoMain::GetUUID()};
    if (m_mode == Mode::Register) {
        CNetSystem::instance()->RequireRegistAccount(account);
        return;
    }
    account.nickName = g_MyUserData->getNickName();
    account.headerId = g_MyUserData->getHeaderID();
    account.sex = g_MyUserData->GetSex();
    CNetSystem::instance()->RequireBindAccount(account);
}

void CRegisterScene::answerLost()
{
    // A new account is logged in by the server, on a link that is gone. The visitor's own login comes again by itself,
    // and the account data that follow it tell whether his account has the phone now.
    if (m_mode == Mode::Register)
        logInOnceLinked();
    else
        m_bindingUnconfirmed = true;
}
