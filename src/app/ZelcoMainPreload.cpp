#include "app/ZelcoMain.h"

#include "app/MainLayer.h"
#include "app/SceneResources.h"
#include "protocol/NetSystem.h"
#include "scenes/login/LoginScene.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/LoadingSpinner.h"

namespace {

/// What every request for a table address carries beside the stake and the room type.
constexpr int kAddressOption = 1;

} // namespace

void CZelcoMain::loadScene(NextScene scene)
{
    m_nextScene = scene;
    PlayLoadingAnim();
    PreLoadSceneResource(true);
}

void CZelcoMain::PreLoadSceneResource(bool exitAnimationDone)
{
    const std::vector<loadResInfo_t> resources = resourcesOf(m_nextScene, *this);
    m_preload.exitAnimationDone = exitAnimationDone;
    // All are counted first, since one that is loaded already completes inside its request.
    m_preload.waiting += resources.size();
    loadResources(resources, [this] { PreLoadedCallBack(); });
}

void CZelcoMain::PreLoadedCallBack()
{
    // The pack manager has one callback for all, so a pack that a screen asked for may report here.
    if (m_preload.waiting == 0)
        return;
    if (--m_preload.waiting == 0 && m_preload.exitAnimationDone)
        enterNextScene();
}

void CZelcoMain::PreLoadedAnimCallBack()
{
    m_preload.exitAnimationDone = true;
    if (m_preload.waiting == 0)
        enterNextScene();
}

void CZelcoMain::enterNextScene()
{
    // A switch takes the spinner away with the old scene, but the scene asked for may be the current one.
    StopLoadingAnim();
    switch (m_nextScene) {
    case NextScene::Room:
        EnterGameRoomScene();
        requestTable();
        break;
    case NextScene::MatchHall: EnterMatchHallScene(); break;
    case NextScene::GameHall: EnterGameHallScene(); break;
    case NextScene::SumHall: EnterSumHallScene(); break;
    case NextScene::Login: EnterLoginScene(); break;
    case NextScene::VisitorBoard:
        if (CLoginScene* scene = GetLoginScene())
            scene->showVisitorBoard();
        break;
    case NextScene::None: break;
    }
}

void CZelcoMain::requestTable()
{
    CNetSystem& net = *CNetSystem::instance();
    const int roomType = static_cast<int>(g_RoomConfig.m_roomType);
    switch (g_RoomConfig.m_enterRoomMode) {
    case EnterRoomMode::QuickStart: net.RequireTexasQuickStartAddress(kAddressOption, roomType); break;
    case EnterRoomMode::ChosenStake: net.RequireTexasAddress(m_chosenSmallBlind, kAddressOption, roomType); break;
    case EnterRoomMode::FollowPlayer: net.ConnectTheRoom(m_roomAddress, m_roomPort); break;
    case EnterRoomMode::LobbyQuickStart:
        net.RequireTexasQuickStartAddress(kAddressOption, static_cast<int>(RoomType::Chips));
        break;
    case EnterRoomMode::Redirected: break;
    }
}

void CZelcoMain::PlayLoadingAnim()
{
    if (!m_sceneLayer)
        return;
    StopLoadingAnim();
    addLoadingSpinner(m_sceneLayer);
}

void CZelcoMain::StopLoadingAnim()
{
    if (m_sceneLayer)
        removeLoadingSpinner(m_sceneLayer);
}
