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
    // The number waits for the answer with the password: a reset for another number that is refused, or whose answer
    // is lost, must leave the stored login as it was, and the old number with its password still logs in.
    return CNetSystem::instance()->RequireMobileForgetPassword(form.phone, form.code, form.password);
}
