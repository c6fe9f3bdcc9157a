#pragma once

#include "app/ZelcoMain.h"
#include "desktop/DesktopGame.h"
#include "engine/scene/Node.h"
#include "protocol/PendingRequests.h"
#include "tests/app/ProfileFixture.h"
#include "tests/app/ScriptedServer.h"

#include <functional>

/// The real game without a window, on a fresh profile, with a ScriptedServer as its entry server and hall. A test may
/// prepare the profile and options(), and then goes as far as it needs: startGame(), reachHall() or enterLobby().
class GameFixture : public ProfileFixture {
protected:
    using Command = protocol::Command;

    static constexpr int kUserId = 10000;
    static constexpr std::int64_t kChips = 50'000;
    static constexpr std::int64_t kDiamonds = 25;
    /// How long a request waits for its answer, in the seconds that advance() takes.
    static constexpr float kAnswerDeadlineSeconds = std::chrono::duration<float>(protocol::kAnswerDeadline).count();

    GameFixture();
    ~GameFixture() override;

    GameOptions& options() { return m_options; }
    ScriptedServer& server() { return m_server; }
    DesktopGame& game() { return *m_game; }
    static CZelcoMain& controller() { return *CZelcoMain::instance(); }

    /// Launches the game, and runs no frame yet. Gives the line that a start with a problem prints.
    std::string startGame();
    void stopGame() { m_game.reset(); }
    /// Starts the game if need be, and answers its next requests for the hall's address and the feature switches.
    void reachHall();
    /// Waits for a login of that command and accepts it as the account of that id.
    void acceptLogin(Command login = Command::GuestLogin, int userId = kUserId);
    /// From nothing to the main lobby, logged in as a visitor.
    void enterLobby();

    /// Runs frames of 1/30 s, each after waiting for the background work.
    void step(int frames = 1);
    void advance(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool stepUntil(const std::function<bool()>& condition, float seconds = 5);
    /// Runs frames until the client has sent that command. The test fails if it does not.
    icBnetPacket expectRequest(Command command, float seconds = 5);

    /// Touches the middle of a node through the real dispatch, once the control there takes taps, and runs a frame.
    /// The test fails if there is none.
    void tap(const engine::Node* node);
    void tap(std::string_view name);

    /// The first node of that name in the running scene, or null.
    static engine::Node* findNode(std::string_view name);
    /// The texts shown by that node and all below it, one a line; empty when there is no such node.
    static std::string textOf(std::string_view name);

private:
    ScriptedServer m_server;
    GameOptions m_options;
    std::unique_ptr<DesktopGame> m_game;
};
