/*
 * Connects the application and the platform with the controller, CZelcoMain. CTovikTexas forwards
 * its operations to that singleton, while the base class keeps what the device says of itself.
 * CreateGame() must run before the free tip functions are used, because they reach the game
 * through g_pGameEngine without a check.
 */
#include "app/GameEngine.h"

#include "app/ZelcoMain.h"
#include "engine/files/Files.h"
#include "support/Clock.h"
#include "support/platform/SysPublic.h"

CGameEngine* g_pGameEngine = nullptr;
CGameFactory CGameFactory::sInstance;

namespace {

constexpr int kNetworkChangeSeconds = 2;

} // namespace

void CGameEngine::ZelcoStartUp()
{
    icSysPublic& device = *icSysPublic::instance();
    m_countryArea = countryAreaOf(device.getCountryCode());
    // The area has to be known first, since it decides the script of Chinese: "zh" in Taiwan gives
    // the traditional one.
    m_language = languageOf(device.getLanguageCode(), m_countryArea);
}

void CGameEngine::SetNetStatusType(int type)
{
    const auto status = static_cast<NetStatus>(type);
    // A number such as 3 or -1 leaves the last known status in place.
    if (status >= NetStatus::Unknown && status <= NetStatus::Mobile)
        m_netStatus = status;
}

void CTovikTexas::ZelcoStartUp()
{
    // The base class runs first so that country and language are set before the controller starts.
    CGameEngine::ZelcoStartUp();
    CZelcoMain::instance()->ZelcoStartup();
}

void CTovikTexas::StartScene()
{
    CZelcoMain::instance()->StartScene();
}

void CTovikTexas::EnterBackground()
{
    CZelcoMain::instance()->EnterBackground();
}

void CTovikTexas::EnterForeground()
{
    CZelcoMain::instance()->EnterForeground();
}

void CTovikTexas::AddTipMsg(const std::string& text, float seconds)
{
    CZelcoMain::instance()->AddTipMsg(text, seconds);
}

void CTovikTexas::AddTipMsgInprocess(const std::string& text, float seconds)
{
    CZelcoMain::instance()->AddTipMsgInprocess(text, seconds);
}

void CTovikTexas::EnterFriendRoomFromMagicWindows(const std::string& link)
{
    CZelcoMain::instance()->EnterFriendRoomFromMagicWindows(link);
}

void CTovikTexas::OnNetworkTypeChange()
{
    const std::int64_t now = support::Clock::seconds();
    // Only a change that is passed on moves the time, so a steady stream still gets through: after
    // one at 100, those at 101 and 102 are dropped and one at 103 goes on.
    if (now - m_lastNetworkChange <= kNetworkChangeSeconds)
        return;
    CZelcoMain::instance()->OnNetworkTypeChange();
    m_lastNetworkChange = now;
}

void CTovikTexas::ExitGame(int code)
{
    CZelcoMain::instance()->ExitGame(code);
}

void CTovikTexas::ZelcoShutDown()
{
    CZelcoMain::instance()->ZelcoShutdown();
}

std::unique_ptr<CGameEngine> CGameFactory::CreateGame() const
{
    auto game = std::make_unique<CTovikTexas>();
    // The global only borrows the object; the returned pointer owns it, and its owner has to clear
    // the global.
    g_pGameEngine = game.get();
    return game;
}

void PublicAddTipMsg(const std::string& text, float seconds)
{
    g_pGameEngine->AddTipMsg(text, seconds);
}

void PublicAddTipMsgInprocess(const std::string& text, float seconds)
{
    g_pGameEngine->AddTipMsgInprocess(text, seconds);
}

std::string GetXLogDir()
{
    return engine::files::writablePath() + "XLOG/";
}
