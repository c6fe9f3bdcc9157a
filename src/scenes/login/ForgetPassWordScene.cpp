#include "scenes/login/ForgetPassWordScene.h"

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
    return CNetSystem::instance()->RequireMobileForgetPassword(form.phone, form.code, form.password);
}
