#include "app/ZelcoMain.h"
#include "scenes/login/AssetsUpdate.h"
#include "scenes/login/ForgetPassWordScene.h"
#include "scenes/login/LoginScene.h"
#include "scenes/login/RegisterScene.h"
#include "scenes/login/UpdateVersion.h"

bool CLoginScene::init()
{
    CZelcoMain::instance()->LoadLoginSceneJsonPos();
    return true;
}

void CLoginScene::LoadProgress() {}
void CLoginScene::LoadSetting() {}
void CLoginScene::UpdateKaiGuan() {}

engine::Ref<CAssetsUpdate> g_pAssetsUpdate;

CAssetsUpdate* CAssetsUpdate::create(const std::string&)
{
    return engine::make<CAssetsUpdate>();
}

void CAssetsUpdate::setDelegate(std::function<void()>) {}

CUpdateVersion* CUpdateVersion::create(const icSVar&)
{
    return engine::make<CUpdateVersion>();
}

CRegisterScene* g_registScene = nullptr;
void CRegisterScene::AfterSendCode(int) {}

CForgetPassWordScene* g_forgetPasswdScene = nullptr;
void CForgetPassWordScene::AfterSendCode(int) {}
