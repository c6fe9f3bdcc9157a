#include "app/ZelcoMain.h"

#include "app/AudioMusic.h"
#include "app/GameEngine.h"
#include "app/HallData.h"
#include "app/Localized.h"
#include "app/PlatformCallbacks.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "engine/core/Background.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/SkinFactory.h"
#include "scenes/login/AssetsUpdate.h"
#include "scenes/login/LoginScene.h"
#include "support/Clock.h"
#include "support/Math.h"
#include "support/PakItem.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/layout/Display.h"
#include "ui/layout/FrameTables.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/GlobalSchedule.h"
#include "ui/widgets/OnlineImageSprite.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/UserHeader.h"

namespace {

constexpr engine::Size kDesignSize{1280, 720};
constexpr const char* kResourceFolder = "res_texas";
constexpr const char* kSearchPaths[] = {
    "res_texas/Assert",
    "res_texas/Assert/UI/UISmall/Anim/particles",
    "res_texas/Assert/UI/UISmall/UIRoom",
    "res_texas/Assert/UI/UISmall/Sub/fonts",
    "res_texas/Assert/UI/UISmall",
    "res_texas/Assert/Sound",
};
/// The store's purchases that wait for the hall's answer, in the profile.
constexpr const char* kPurchaseReportsFile = "PurchaseReports.json";
constexpr int kImageCacheSeconds = 4 * 24 * 60 * 60;

/// Where the game's files are, and how they are read. It needs no window, and running it again changes nothing.
void findFiles()
{
    engine::setImageHook([](std::string& bytes) { bytes = unpackResource(std::move(bytes)); });
    for (const char* folder : kSearchPaths)
        engine::files::addSearchPath(folder);
    engine::files::addSearchPath(engine::files::writablePath());
}

/// A write that the end of the last run cut short left a draft beside its file, which nothing else would remove.
void removeStaleDrafts()
{
    DrUserDefault::removeStaleDrafts();
    engine::files::removeDrafts(engine::files::writablePath() + HallData::GetFileName());
    engine::files::removeDrafts(engine::files::writablePath() + kPurchaseReportsFile);
    OnlineImageSprite::RemoveDrafts();
}

/// Empties the cache of downloaded pictures every four days, and after an absence as long.
void cleanOnlineCache()
{
    DrUserDefault& store = *DrUserDefault::getInstance();
    const std::int64_t now = support::Clock::seconds();
    const bool purgeIsDue = now - store.getIntegerForKey(setting::kImageCachePurgeTime) > kImageCacheSeconds;
    const bool wasAway = now - store.getIntegerForKey(setting::kLastStartTime) > kImageCacheSeconds;

    store.setIntegerForKey(setting::kLastStartTime, static_cast<int>(now));
    if (purgeIsDue || wasAway)
        OnlineImageSprite::DeleteCache();
    if (purgeIsDue)
        store.setIntegerForKey(setting::kImageCachePurgeTime, static_cast<int>(now));
}

} // namespace

void CZelcoMain::ZelcoStartup()
{
    OnlineImageSprite::InitOnlineImageDir();
    findFiles();
    InitDisplay(kDesignSize);
    SetJsonPrePath(ScreenLayouts::kFolder);
    InitStringLocal();
    CSkinFactory::instance()->SetSkinType(LobbySkin::Sea);
    // Nothing that follows could be kept, and much of it writes: the player only hears why, in the first scene.
    if (!canKeepAnything())
        return;

    removeStaleDrafts();
    m_buyTasks.keepIn(engine::files::writablePath() + kPurchaseReportsFile);
    // The loading scene plays a sound at once, so the volumes cannot wait for the loader.
    LoadGameConfig();
    CAudioMusic::InitAudio();
    CAudioMusic::SetMusicFormat(".mp3");
    InitSound();

    // Nor can anything that a reply or a platform event may touch: a near server answers within a frame or two.
    InitPlatInfo();
    InitMyUserData();
    InitGiftItem();
    g_RoomConfig.Init();
    connectPlatform();

    GlobalSchedule::start(0, 0);
    GlobalSchedule::setCallBack([](float) { sInstance.LoopGameTimer(); });
    restartWatchdog();
    CNetSystem::instance()->InitNet(GetXLogDir());
    CNetSystem::instance()->ConnectToHall();

    LoadPosMapAsync();
    g_pAssetsUpdate = CAssetsUpdate::create(kResourceFolder);
    g_pAssetsUpdate->setDelegate([this] { OnlineUpdateCallBack(); });
}

bool CZelcoMain::canKeepAnything()
{
    return icSysPublic::instance()->m_profileWritable;
}

void CZelcoMain::DecodeLoadingPicturesAhead()
{
    findFiles();
    CLoginScene::DecodePicturesAhead();
}

void CZelcoMain::LoadPosMapAsync()
{
    if (!m_loaded)
        engine::background::run([this] { LoadPosMap(); }, [this] { finishLoading(); });
}

void CZelcoMain::LoadPosMap()
{
    icMath::Init();
    icSysPublic::instance()->InitBuy();
    cleanOnlineCache();
    InitPinMap();
    LoadSumHallJsonPos();
    LoadJsonPos();
    CTexasAudioMusic::instance()->PreLoadMusic();
}

void CZelcoMain::finishLoading()
{
    InitPersionalTailor();
    g_RoomConfig.LoadConfig();
    LoadMessageRecord();
    m_loaded = true;
}

void CZelcoMain::ZelcoShutdown()
{
    disconnectPlatform();
    GlobalSchedule::stop();
    CNetSystem::instance()->ExitNet();

    g_pAssetsUpdate = nullptr;
    ReleaseGlobalOnlineSprite();
    SetGlobalScene(nullptr);
    CPackTextureMgr::instance()->reset();
    CTexasAudioMusic::instance()->ClearBGMusicFile();
    ExitMyUserData();
    ClearAllLocalString();
    DrUserDefault::destroyInstance();
    engine::setImageHook({});
    engine::files::clearSearchPaths();
    *this = CZelcoMain();
}

void CZelcoMain::OnlineUpdateCallBack()
{
    InitStringXml();
}

void CZelcoMain::InitGameTexasUpdatePath()
{
    const std::string folder = engine::files::writablePath() + "update/" + kResourceFolder;
    engine::files::createDirectory(folder);
    engine::files::addSearchPath(folder + "/Assert", engine::files::SearchOrder::First);
}
