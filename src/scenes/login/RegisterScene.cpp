#include "scenes/login/RegisterScene.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

namespace {

constexpr const char* kDefaultNickname = "新玩家";

} // namespace

bool CRegisterScene::init(Mode mode)
{
    m_mode = mode;
    setName(popupName::kRegister);
    const bool binds = mode == Mode::Bind;

    const LayoutFile layout("RegisterScene.json");
    engine::Node* const centre = addPanel(layout, "RegistNode");
    layout.label("TitleFontString", binds ? "绑定手机号码" : "手机号码注册", centre);
    if (engine::Label* const confirm =
            addForm(layout, centre, binds ? protocol::Command::BindPhone : protocol::Command::RegisterPhone))
        confirm->setText(binds ? "绑 定" : "注 册");
    return true;
}

bool CRegisterScene::submit(const login::SmsForm& form)
{
    mobileRegist_t account{.phone = form.phone,
                           .code = form.code,
                           .nickName = kDefaultNickname,
                           .password = form.password,
                           .deviceId = CZelcoMain::GetUUID()};
    if (m_mode == Mode::Register)
        return CNetSystem::instance()->RequireRegistAccount(account);
    account.nickName = g_MyUserData->getNickName();
    account.headerId = g_MyUserData->getHeaderID();
    account.sex = g_MyUserData->GetSex();
    return CNetSystem::instance()->RequireBindAccount(account);
}
