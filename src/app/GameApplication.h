#pragma once

#include "engine/app/Application.h"

#include <memory>

class CGameEngine;

/// The game as the engine's main loop sees it. It owns the game-engine object and passes the life cycle on to it.
class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onShutdown() override;

private:
    std::unique_ptr<CGameEngine> m_game;
};
