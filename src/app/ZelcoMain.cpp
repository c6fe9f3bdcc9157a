/*
 * Gathers what many scenes ask of the one controller: tips on the screen, facts about the device
 * and build, the logo animation, and whether balances may be shown. Tips go to popup helpers under
 * fixed names. InitPlatInfo() fills the platform members and needs g_pGameEngine to be set, while
 * balancesShown() combines the account, purchase and slot state into one answer.
 */
#include "app/ZelcoMain.h"

#include "app/Deployment.h"
#include "app/GameEngine.h"
#include "app/Localized.h"
#include "app/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/http/WebAddress.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/SumScene.h"
#include "scenes/login/LoginScene.h"
#include "support/platform/SysPublic.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/ProcessHUD.h"
#include "ui/widgets/TopTip.h"

#include <fmt/format.h>

CZelcoMain CZelcoMain::sInstance;

namespace {

constexpr int kTopTipZOrder = 100000;

constexpr int kAndroidPlatform = 2;
constexpr int kAndroidStoreChannel = 2;
constexpr int kSubVersion = 1;

constexpr int kLogoFrames = 15;
// With all 15 frames present, one round lasts 15 * 5 / 24 = 3.125 seconds.
constexpr float kLogoFrameSeconds = 5.0f / 24;

// Holds text keys rather than words, so GetTexasDiscu() looks the name up in the localisation at
// each call.
constexpr std::pair<int, const char*> kAreaNames[] = {
    {2, "str_texas_circle_area_china"}, {3, "str_texas_circle_area_italy"},    {4, "str_texas_circle_area_france"},
    {5, "str_texas_circle_area_usa"},   {6, "str_texas_circle_area_thailand"}, {7, "str_texas_circle_area_indonesia"},
    {8, "str_texas_circle_area_hk"},    {9, "str_texas_circle_area_tw"},       {10, "str_texas_circle_area_aomen"},
};

engine::Scene* runningScene()
{
    return engine::Director::instance().getRunningScene();
}

} // namespace

void CZelcoMain::AddTopTipMsg(const std::string& text, float seconds)
{
    // The old banner is found by the name that is set below, so a new message replaces it instead
    // of lying on top of it.
    RemovePopuUpViewIm(popupName::kTopTip);
    CTopTip* banner = CTopTip::create();
    banner->setZOrder(kTopTipZOrder);
    banner->setName(popupName::kTopTip);
    PopuAddToRoot(banner, false);
    banner->Play(text, seconds);
}

void CZelcoMain::AddTipMsg(const std::string& text, float seconds)
{
    ShowTipStatus(text, seconds, runningScene(), "tipName");
}

void CZelcoMain::AddTipMsgInprocess(const std::string& text, float seconds)
{
    ShowTipInProcess(text, seconds, runningScene(), popupName::kInProcessTip);
}

void CZelcoMain::AddNetConnectError(const std::string& text, float seconds)
{
    // Hangs on the global scene, unlike the two tips above, which belong to whichever scene is
    // running.
    ShowTipStatus(text, seconds, GetGlobalScene(), popupName::kLoginRefusal);
}

std::string CZelcoMain::GetUUID()
{
    return icSysPublic::instance()->GetUUID();
}

std::string CZelcoMain::GetDeviceName()
{
    return icSysPublic::instance()->GetDeviceName();
}

std::string CZelcoMain::GetTexasDiscu(int region)
{
    for (const auto& [id, key] : kAreaNames) {
        if (id == region)
            return LocalizedIt(key);
    }
    // Regions outside the table, such as 0 or 1, count as global.
    return LocalizedIt("str_texas_circle_area_global");
}

HandState CZelcoMain::CoverServerState(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Fold: return HandState::Folded;
    case PlayerAction::Check: return HandState::Checked;
    case PlayerAction::Call: return HandState::Called;
    case PlayerAction::Raise: return HandState::Raised;
    case PlayerAction::BigBlind: return HandState::BigBlind;
    case PlayerAction::SmallBlind: return HandState::SmallBlind;
    case PlayerAction::AllIn: return HandState::AllIn;
    // An action without a state of its own leaves the player shown as waiting.
    default: return HandState::Waiting;
    }
}

int CZelcoMain::HaoPing()
{
    // Without a store page nothing opens, and the result is 0 either way, so callers cannot tell
    // the two cases apart.
    if (!deployment().storePage.empty())
        engine::openUrl(deployment().storePage);
    return 0;
}

void CZelcoMain::PlayQvTexasAnim(engine::Sprite* sprite)
{
    engine::Animation logo{.secondsPerFrame = kLogoFrameSeconds, .restoresFrame = true};
    for (int number = 1; number <= kLogoFrames; ++number) {
        engine::SpriteFrame frame = engine::FrameCache::instance().find(fmt::format("logo/logo_{}.png", number));
        // A picture that is not found is left out, and the others play on in their order.
        if (frame.texture)
            logo.frames.push_back(std::move(frame));
    }
    // A gleam crosses the word mark and then it rests: most of each change of frame is no change.
    logo.shareEqualColumns();
    // The animation is moved into the action, so this has to be the last use of it. With no sprite
    // or no frames, nothing runs.
    if (sprite && !logo.frames.empty())
        sprite->runAction(engine::act::forever(engine::act::animate(std::move(logo))));
}

void CZelcoMain::InitPlatInfo()
{
    m_platCode = kAndroidPlatform;
    m_channelCode = kAndroidStoreChannel;
    m_subVersion = kSubVersion;
    // The two parts are joined without a separator, so any dot between them has to come from
    // kClientVersion.
    m_versionText = fmt::format("{}{}", kClientVersion, m_subVersion);
    m_kaiGuan = {};
    CoverLanguage();
    CoverCountryCode();
}

Language CZelcoMain::CoverLanguage()
{
    // Stores the engine's answer and returns it, so the member and the caller's value agree.
    return m_languageCode = g_pGameEngine->GetLaguageCode();
}

CountryArea CZelcoMain::CoverCountryCode()
{
    return m_countryCode = g_pGameEngine->GetCountryAreaCode();
}

void CZelcoMain::UpdateKaiGuan()
{
    // Each scene is checked by itself, since either may be absent when the switches change.
    if (CSumScene* lobby = GetSumHallScene())
        lobby->UpdateKaiGuan();
    if (CLoginScene* login = GetLoginScene())
        login->UpdateKaiGuan();
}

void ClearMemory()
{
    engine::TextureCache::instance().removeUnused();
}

// Goes further than ClearMemory() in that it unloads idle sound effects as well as textures.
void ReleaseIdleMemory()
{
    engine::audio::unloadIdleEffects();
    engine::TextureCache::instance().removeIdle();
}

// The order of the checks decides which reason wins. The account comes first, because the purchase
// check needs the ID in g_MyUserData. An unsettled spin hides the balances only once SlotSpin no
// longer counts as asked: unsettled and still asked gives Told, unsettled and not asked gives
// Unknown.
BalancesShown balancesShown()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    if (!controller.m_hasAccount)
        return BalancesShown::Unknown;
    // A player who has paid is told why his balance is not shown, whatever else is in doubt.
    if (controller.m_buyTasks.holdsBalances(g_MyUserData->GetID()))
        return BalancesShown::ConfirmingPurchase;
    // A spin let go may or may not have been taken, and the bet that the machine took from the record is a guess.
    const bool isSpinInDoubt =
        controller.m_slot.isUnsettled && !CNetSystem::instance()->isAsked(protocol::Command::SlotSpin);
    return isSpinInDoubt ? BalancesShown::Unknown : BalancesShown::Told;
}

// False for a purchase being confirmed as well as for unknown balances; a caller that must tell
// them apart needs balancesShown().
bool balancesTold()
{
    return balancesShown() == BalancesShown::Told;
}
