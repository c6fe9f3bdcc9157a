#include "scenes/login/ForgetPassWordScene.h"

#include "protocol/NetSystem.h"
#include "ui/Screen.h"

CForgetPassWordScene* g_forgetPasswdScene = nullptr;

CForgetPassWordScene::~CForgetPassWordScene()
{
    if (g_forgetPasswdScene == this)
        g_forgetPasswdScene = nullptr;
}

bool CForgetPassWordScene::init()
{
    const LayoutFile layout("ForgetPassWord.json");
    engine::Node* const centre = addPanel(layout, "ForgetNode");
    layout.label("ForgetPasswordTitle", centre);
    addForm(layout, centre);
    g_forgetPasswdScene = this;
    return true;
}

void CForgetPassWordScene::submit(const login::SmsForm& form)
{
    CNetSystem::instance()->RequireMobileForgetPassword(form.phone, form.code, form.password);
}
