#include "app/ZelcoMain.h"

#include "app/AudioMusic.h"
#include "app/SceneResources.h"
#include "app/UserData.h"
#include "engine/scene/Director.h"
#include "popups/PopupNames.h"
#include "popups/room/AudioVoiceChat.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/GameHallScene.h"
#include "scenes/lobby/MatchHallScene.h"
#include "scenes/lobby/SkinFactory.h"
#include "scenes/lobby/SumScene.h"
#include "scenes/login/LoginScene.h"
#include "support/Clock.h"
#include "support/platform/SysPublic.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/Popups.h"

namespace {

/// After this long in the background the server has given the seat away.
constexpr int kSeatHeldSeconds = 120;
constexpr float kClearMemorySeconds = 0.5f;

void playHallMusic()
{
    CTexasAudioMusic::instance()->PlayBGMusic();
    InitSound();
}

/// The banner often says why the scene is changing, and the answers to a login may come before the lobby has loaded.
void moveNoticesTo(engine::Scene& scene)
{
    for (const char* name : {popupName::kTopTip, popupName::kLoginRefusal, popupName::kNewVersion}) {
        if (engine::Node* notice = GetChildFromRoot(name))
            movePopup(notice, scene);
    }
}

} // namespace

CLoginScene* CZelcoMain::GetLoginScene() const
{
    return dynamic_cast<CLoginScene*>(m_sceneLayer);
}

CSumScene* CZelcoMain::GetSumHallScene() const
{
    return dynamic_cast<CSumScene*>(m_sceneLayer);
}

CGameHallScene* CZelcoMain::GetGameHallScene() const
{
    return dynamic_cast<CGameHallScene*>(m_sceneLayer);
}

CGameRoom* CZelcoMain::GetRoomScene() const
{
    return dynamic_cast<CGameRoom*>(m_sceneLayer);
}

bool CZelcoMain::switchScene(SceneType type, engine::Scene* (*createScene)())
{
    if (m_sceneType == type)
        return false;
    // The table is destroyed only after the next scene has been built, which shows the balances.
    g_RoomConfig.endDiamondMoney();
    engine::Scene* scene = createScene();
    if (!scene)
        return false;
    engine::Director::instance().replaceScene(scene);
    adoptScene(type, *scene);
    // The player plays on, with the account logged in or with one that has logged in by itself.
    if (type != SceneType::Login)
        m_hasLeftAccount = m_isAccountAskHeld = false;
    // The pictures of the popups of the scene left would only be cleared again.
    stopPrefetching();
    // Once the old scene has gone, the pictures that only it showed can go too; but not those loaded ahead for the
    // next one, as the login scene does.
    if (type != SceneType::Login) {
        prefetchPopupPictures(type, true);
        scene->scheduleOnce("ClearMemory", kClearMemorySeconds, [this](float) {
            if (m_preload.waiting == 0)
                ClearMemory();
            releasePrefetchedPictures();
        });
        return true;
    }
    // The first scene shows while the game loads, which comes first.
    scene->schedule(
        "Prefetch", kClearMemorySeconds,
        [this, scene](float) {
            if (m_preload.waiting > 0)
                return;
            scene->unschedule("Prefetch");
            prefetchPopupPictures(SceneType::Login, false);
        },
        kClearMemorySeconds);
    return true;
}

void CZelcoMain::adoptScene(SceneType type, engine::Scene& scene)
{
    moveNoticesTo(scene);
    // The server offers the daily reward right after the login, which may be before the lobby has loaded.
    if (m_sceneType == SceneType::Login && type == SceneType::SumHall)
        scene.addChild(GetChildFromRoot(popupName::kLoginReward));
    SetGlobalScene(&scene);
    m_sceneLayer = scene.getChildByTag<MainLayer>(kMainLayerTag);
    m_sceneType = type;
}

void CZelcoMain::StartScene()
{
    if (canKeepAnything())
        EnterLoadingScene();
    else if (switchScene(SceneType::Login, CLoginScene::createScene))
        GetLoginScene()->tellThatTheProfileCannotBeWritten();
    icSysPublic::instance()->RemoveLaunchImage();
}

void CZelcoMain::EnterLoadingScene()
{
    if (switchScene(SceneType::Login, CLoginScene::createScene))
        GetLoginScene()->LoadProgress();
}

void CZelcoMain::EnterLoginScene()
{
    m_hasLeftAccount = true;
    if (!switchScene(SceneType::Login, CLoginScene::createScene))
        return;
    // The photo on this device would otherwise stand in for the next account's.
    if (!m_avatarUpload.pending)
        g_MyUserData->SetLocalHeader({});
    GetLoginScene()->LoadSetting();
    playHallMusic();
}

void CZelcoMain::EnterSumHallScene()
{
    if (switchScene(SceneType::SumHall, [] { return CSkinFactory::instance()->CreateSumHall(); }))
        playHallMusic();
}

void CZelcoMain::EnterGameHallScene()
{
    if (switchScene(SceneType::GameHall, CGameHallScene::createScene))
        playHallMusic();
}

void CZelcoMain::EnterMatchHallScene()
{
    if (switchScene(SceneType::MatchHall, CMatchHallScene::createScene))
        playHallMusic();
}

void CZelcoMain::EnterGameRoomScene()
{
    if (!switchScene(SceneType::Room, CGameRoom::createScene))
        return;
    GetRoomScene()->LoadChangeTable(static_cast<engine::Scene*>(m_sceneLayer->getParent()));
    CTexasAudioMusic::instance()->ClearBGMusicFile();
    CTexasAudioMusic::instance()->StopBGMusic();
}

void CZelcoMain::PushGameRoomScene()
{
    engine::Scene* table = GetSumHallScene() ? CGameRoom::createScene() : nullptr;
    if (!table)
        return;
    m_coveredLobby = static_cast<engine::Scene*>(m_sceneLayer->getParent());
    engine::Director::instance().pushScene(table);
    adoptScene(SceneType::Room, *table);
}

void CZelcoMain::PopSumHallScene()
{
    if (!m_coveredLobby)
        return;
    engine::Director::instance().popScene();
    adoptScene(SceneType::SumHall, *std::exchange(m_coveredLobby, nullptr));
}

void CZelcoMain::ExitGame(int code)
{
    if (m_sceneLayer)
        m_sceneLayer->OnReturnCallBack(code);
}

void CZelcoMain::EnterBackground()
{
    m_backgroundTime = support::Clock::seconds();
    CTexasAudioMusic::instance()->SetBGVolume(0.0f);
    CTexasAudioMusic::instance()->StopAllEffect();
    CAudioVoiceChat::create()->stopPlaying();

    CNetSystem& net = *CNetSystem::instance();
    net.CloseHallConnection();
    if (m_sceneType != SceneType::Room)
        return;
    if (g_RoomConfig.getIsFriendRoom()) {
        net.CloseRoomConnection();
        LoadSumHallScene();
    } else if (!g_RoomConfig.getIsPlayBackRoom()) {
        net.CloseRoomConnection();
    }
}

void CZelcoMain::EnterForeground()
{
    icSysPublic::instance()->RemoveLaunchImage();
    restartWatchdog();
    applyMusicSetting();
    if (m_kickedOut)
        return;

    CNetSystem::instance()->ConnectToHall();
    CGameRoom* table = GetRoomScene();
    if (!table)
        return;
    if (support::Clock::seconds() - m_backgroundTime < kSeatHeldSeconds) {
        table->EnterForground();
        CNetSystem::instance()->ResumeRoomCon();
    } else {
        m_nextScene = NextScene::GameHall;
        table->playHideAnim();
    }
}
