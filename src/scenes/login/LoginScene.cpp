/*
 * Shows the loading screen, counts the loads down and then chooses between a silent login and the
 * login choices. LoadProgress starts it: one frame later LoadingPreTexture queues the resources,
 * each finished load calls loadedCallBack, and update checks on every frame whether all is ready.
 * FinishLoading then stops the updates and goes to the lobby or to LoadSetting. The layout comes
 * from the controller, which has to load it before layout() is used.
 */
#include "scenes/login/LoginScene.h"

#include "app/GameEngine.h"
#include "app/SceneResources.h"
#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Skeleton.h"
#include "popups/PopupNames.h"
#include "scenes/login/AssetsUpdate.h"
#include "scenes/login/LoginRules.h"
#include "support/platform/SysPublic.h"
#include "ui/Screen.h"
#include "ui/layout/LayoutFile.h"
#include "ui/widgets/SubDialog.h"

using namespace engine;

namespace {

/// A quick start shows no spinner at all.
constexpr float kSpinnerAfterSeconds = 0.68f;
constexpr float kSpinnerTurnSeconds = 2;

constexpr Vec2 kLogoOffset{-88, -38};
constexpr const char* kLogoSkeleton = "Anim/skeleton/denglu.json";
constexpr const char* kLogoAtlas = "Anim/skeleton/denglu.atlas";
constexpr const char* kBackgroundNode = "BgScene";

constexpr int kBackgroundZOrder = 1;
constexpr int kLoadingZOrder = 2;
constexpr int kCentreZOrder = 4;

bool isDeviceIdKept()
{
    return icSysPublic::instance()->m_deviceIdKept;
}

// True when the saved login can be repeated without asking the player. LoadingPreTexture uses it
// to choose which scene's resources to load, and FinishLoading to choose where to go, so the two
// must keep to the same rule.
bool canLogInSilently()
{
    const LoginType type = savedLoginType();
    // A visitor whose device id was lost would come back as someone new, and must be told first.
    return type != LoginType::None && !(type == LoginType::Facebook && isSocialLoginExpired()) &&
           !(type == LoginType::Visitor && !isDeviceIdKept());
}

void ConfirmExitGame()
{
    icSysPublic::instance()->Exit();
}

/// Before he plays on an account that the next start will not find.
void warnThatTheAccountIsNotKept()
{
    CSubDialog* const dialog = CSubDialog::create();
    if (!dialog)
        return;
    dialog->LocalizeAccountNotKept();
    dialog->SetCancleCallBack(ConfirmExitGame);
    openPopup(dialog, popupZ::kNormal);
}

} // namespace

LayoutFile CLoginScene::layout()
{
    return LayoutFile(CZelcoMain::instance()->GetLoginSceneJsonValue());
}

bool CLoginScene::init()
{
    // Must come first: layout() reads the value that this call loads into the controller.
    CZelcoMain::instance()->LoadLoginSceneJsonPos();
    m_background = layout().sprite(kBackgroundNode, this);
    // Elements of the layout may be null here and below, so each is checked before use.
    if (m_background)
        m_background->setZOrder(kBackgroundZOrder);
    m_centre = layout().node("CenterNode", this);
    if (m_centre)
        m_centre->setZOrder(kCentreZOrder);
    return true;
}

void CLoginScene::cleanup()
{
    // The global reference keeps the updater beyond this scene, so it is taken out of the tree
    // before the scene is cleaned up. The check of the parent leaves it alone when it hangs
    // elsewhere.
    if (g_pAssetsUpdate && g_pAssetsUpdate->getParent() == this)
        g_pAssetsUpdate->detach();
    CPackTextureMgr::instance()->UnLoadPackTexture("SubPack/login");
    CPackTextureMgr::instance()->UnLoadPackTexture("SubPack/setting");
    MainLayer::cleanup();
}

void CLoginScene::OnReturnCallBack(int show)
{
    // Zero takes the quit dialog away; any other value asks for it.
    if (show == 0) {
        RemovePopuUpViewIm(popupName::kQuitDialog);
        return;
    }
    // Null stands for two cases, a dialog that is already open and one that could not be created.
    // Either way nothing is added, so repeated calls do not stack dialogs.
    CSubDialog* const dialog = GetChildFromRoot(popupName::kQuitDialog) ? nullptr : CSubDialog::create();
    if (!dialog)
        return;
    dialog->SetCancleCallBack(ConfirmExitGame);
    openPopup(dialog, popupZ::kNormal);
}

void CLoginScene::LoadProgress()
{
    if (g_pAssetsUpdate) {
        g_pAssetsUpdate->StartUpdate();
        addChild(g_pAssetsUpdate);
    }
    // While this is set, UpdateKaiGuan returns at once, because the choices that it would move do
    // not exist yet.
    m_loading = true;
    LoadLogoAnimSkeleton();
    addLoadingNode();
    // From the scene's second frame on, which is the first that the scene's timers see: the decoding would only slow
    // down the first picture, and the gate cannot open before the scene's least time anyway.
    scheduleOnce("LoadingPreTexture", 0, [this] { LoadingPreTexture(); });
    scheduleUpdate();
}

void CLoginScene::tellThatTheProfileCannotBeWritten()
{
    // The loading would have brought the pictures of the dialog's buttons.
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/ComUI");
    if (CSubDialog* const dialog = CSubDialog::create()) {
        dialog->LocalizeProfileNotWritable(engine::files::writablePath());
        dialog->SetCancleCallBack(ConfirmExitGame);
        openPopup(dialog, popupZ::kNormal);
    }
}

void CLoginScene::DecodePicturesAhead()
{
    // Being static, this may run before any login scene has been initialised, so it loads the
    // layout itself.
    CZelcoMain::instance()->LoadLoginSceneJsonPos();
    for (const std::string& picture : {layout().pictureFile(kBackgroundNode), Skeleton::pictureOf(kLogoAtlas)}) {
        if (!picture.empty())
            TextureCache::instance().decodeAhead(picture);
    }
}

void CLoginScene::LoadLogoAnimSkeleton()
{
    if (Skeleton* const logo = Skeleton::create(kLogoSkeleton, kLogoAtlas)) {
        logo->setName("LogoFire");
        logo->setPosition(g_display.center() + kLogoOffset);
        logo->play("2", true);
        addChild(logo, kLoadingZOrder);
    }
    // Decoding the sound would hold up the scene's first picture.
    scheduleOnce("LogoSound", 0, [] { playSound(Sound::Logo); });
}

void CLoginScene::addLoadingNode()
{
    // A second call replaces the node instead of leaving two spinners.
    removeChild(m_loadingNode);
    m_loadingNode = layout().node("LoadingNode", this);
    if (!m_loadingNode)
        return;
    m_loadingNode->setZOrder(kLoadingZOrder);
    // Hidden at first; update shows it once kSpinnerAfterSeconds have passed.
    m_loadingNode->setVisible(false);
    layout().sprite("LoadCenter", m_loadingNode);
    if (Sprite* const ring = layout().sprite("LoadOutSide", m_loadingNode))
        ring->runAction(act::forever(act::rotateBy(kSpinnerTurnSeconds, 360)));
    layout().caption("LoadText", "str_loading_login_tip", m_loadingNode);
}

void CLoginScene::LoadingPreTexture()
{
    std::vector<loadResInfo_t> resources;
    for (std::string& pack : login::commonPacks(g_pGameEngine->GetLaguageCode()))
        resources.push_back({loadResInfo_t::Kind::Pack, std::move(pack)});
    const NextScene next = canLogInSilently() ? NextScene::SumHall : NextScene::Login;
    std::ranges::move(resourcesOf(next, *CZelcoMain::instance()), std::back_inserter(resources));

    // Set before the loads start, so that one that finishes at once is counted off as well.
    m_loadsWaiting = resources.size();
    // A load may outlast this scene.
    loadResources(resources, [] {
        if (CLoginScene* const scene = CZelcoMain::instance()->GetLoginScene())
            scene->loadedCallBack();
    });
}

void CLoginScene::loadedCallBack()
{
    // The count is unsigned: one step below zero would wrap to a huge number and keep the gate in
    // update shut. A load begun by an earlier login scene can bring such an extra call, since the
    // callback looks up the current scene.
    if (m_loadsWaiting > 0)
        --m_loadsWaiting;
}

void CLoginScene::update(float seconds)
{
    m_elapsed += seconds;
    if (m_loadingNode && m_elapsed >= kSpinnerAfterSeconds)
        m_loadingNode->setVisible(true);

    const CZelcoMain& controller = *CZelcoMain::instance();
    // Every condition must hold in the same frame. If the rest is ready early, the scene still
    // stays for 1.28 seconds, with the spinner visible from 0.68 on.
    if (m_loadsWaiting == 0 && m_elapsed >= login::kLeastLoadingSeconds && controller.isLoaded() &&
        controller.m_kaiGuanReceived)
        FinishLoading();
}

void CLoginScene::FinishLoading()
{
    // Has to be cleared before LoadSetting, whose call of UpdateKaiGuan would otherwise return
    // without placing the hostess or the column.
    m_loading = false;
    // The member is emptied together with the removal, so nothing can reach the removed node
    // through it.
    removeChild(std::exchange(m_loadingNode, nullptr));
    unscheduleUpdate();

    if (!canLogInSilently()) {
        // The warning comes after the choices, so its dialog opens on a finished screen.
        LoadSetting();
        if (!isDeviceIdKept())
            warnThatTheAccountIsNotKept();
        return;
    }
    CZelcoMain::instance()->LoginGameByType(savedLoginType());
    CZelcoMain::instance()->LoadSumHallScene();
}
