/*
 * Hands the engine's life-cycle calls to the game object, which it creates through the factory and
 * owns until its own end.
 */
#include "app/GameApplication.h"

#include "app/GameEngine.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kFrameInterval = 1.0f / 30;

} // namespace

GameApplication::GameApplication() : m_game(CGameFactory::instance()->CreateGame()) {}

GameApplication::~GameApplication()
{
    // The member is destroyed after this body, so the global is already null when the game goes.
    g_pGameEngine = nullptr;
}

bool GameApplication::onLaunched()
{
    engine::Director::instance().setFrameInterval(kFrameInterval);
    m_game->ZelcoStartUp();
    m_game->StartScene();
    return true;
}

void GameApplication::onEnterBackground()
{
    m_game->EnterBackground();
}

void GameApplication::onEnterForeground()
{
    m_game->EnterForeground();
}

void GameApplication::onShutdown()
{
    m_game->ZelcoShutDown();
}
