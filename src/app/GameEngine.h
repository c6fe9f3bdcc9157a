#pragma once

#include "app/Locale.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

/// What the device last said about its network.
enum class NetStatus { Unknown = 0, Wifi = 1, Mobile = 2 };

/// The game as the application and the platform see it. It knows the device's country, language and network; the
/// life-cycle operations do nothing until a concrete game overrides them.
class CGameEngine {
public:
    virtual ~CGameEngine() = default;

    virtual std::string GetAppName() const { return "ZELCOGAME"; }
    /// Asks the device for its country and language.
    virtual void ZelcoStartUp();
    virtual void StartScene() {}
    virtual void EnterBackground() {}
    virtual void EnterForeground() {}
    virtual void AddTipMsg(const std::string& /*text*/, float /*seconds*/) {}
    virtual void AddTipMsgInprocess(const std::string& /*text*/, float /*seconds*/) {}
    virtual void EnterFriendRoomFromMagicWindows(const std::string& /*link*/) {}
    virtual void OnNetworkTypeChange() {}
    virtual void ExitGame(int /*code*/) {}
    /// Undoes ZelcoStartUp(), while the engine is still there.
    virtual void ZelcoShutDown() {}

    CountryArea GetCountryAreaCode() const { return m_countryArea; }
    Language GetLaguageCode() const { return m_language; }

    float GetSystemVersion() const { return m_systemVersion; }
    void SetSystemVersion(float version) { m_systemVersion = version; }

    /// Takes the platform's number on any thread; one that is no NetStatus is ignored.
    void SetNetStatusType(int type);
    NetStatus GetNetStatusType() const { return m_netStatus; }

private:
    CountryArea m_countryArea = CountryArea::UnitedStates;
    Language m_language = Language::English;
    float m_systemVersion = 5.0f;
    std::atomic<NetStatus> m_netStatus = NetStatus::Unknown;
};

/// The poker game: hands every operation to the controller.
class CTovikTexas : public CGameEngine {
public:
    std::string GetAppName() const override { return {}; }
    void ZelcoStartUp() override;
    void StartScene() override;
    void EnterBackground() override;
    void EnterForeground() override;
    void AddTipMsg(const std::string& text, float seconds) override;
    void AddTipMsgInprocess(const std::string& text, float seconds) override;
    void EnterFriendRoomFromMagicWindows(const std::string& link) override;
    /// A device reports one change several times over, so those that follow within two seconds are dropped.
    void OnNetworkTypeChange() override;
    void ExitGame(int code) override;
    void ZelcoShutDown() override;

private:
    std::int64_t m_lastNetworkChange = 0;
};

/// Makes the game that this library holds.
class CGameFactory {
public:
    static CGameFactory* instance() { return &sInstance; }

    /// Also points g_pGameEngine at the new game.
    std::unique_ptr<CGameEngine> CreateGame() const;

private:
    static CGameFactory sInstance;
};

/// The running game, owned by the application object; null while there is none.
extern CGameEngine* g_pGameEngine;

void PublicAddTipMsg(const std::string& text, float seconds);
void PublicAddTipMsgInprocess(const std::string& text, float seconds);

/// The folder that the network engine is given for its logs.
std::string GetXLogDir();
