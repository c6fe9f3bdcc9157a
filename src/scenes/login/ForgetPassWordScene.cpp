#include "scenes/login/ForgetPassWordScene.h"

#include "app/SettingKeys.h"
#include "app/UserDefault.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

bool CForgetPassWordScene::init()
{
    const LayoutFile layout("ForgetPassWord.json");
    engine::Node* const centre = addPanel(layout, "ForgetNode");
    layout.label("ForgetPasswordTitle", centre);
    addForm(layout, centre, protocol::Command::ResetPassword);
    return true;
}

bool CForgetPassWordScene::submit(const login::SmsForm& form)
{
    if (!CNetSystem::instance()->RequireMobileForgetPassword(form.phone, form.code, form.password))
        return false;
    // The number is the one that the player means to log in with from now on, whatever the answer; the password
    // waits for the answer, for a refused one leaves the old password good.
    DrUserDefault::getInstance()->setStringForKey(setting::kAccountName, form.phone);
    return true;
}
