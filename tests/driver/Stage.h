#pragma once

#include "desktop/Options.h"
#include "engine/core/Geometry.h"
#include "support/Clock.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class DesktopGame;

namespace engine {
class Node;
}
namespace server {
class LocalServer;
}

namespace driver {

struct StageOptions {
    GameOptions game;
    std::uint64_t seed = 1;
    /// Holds the profile, unless the game's options name one, and the local server's data.
    std::filesystem::path folder;
    /// Where `inspect` saves what it sees. Without it, nothing is saved.
    std::filesystem::path gallery;
    /// The local server's port; 0 takes any that is free.
    std::uint16_t port = 0;
    support::Clock::WallTime startTime = support::VirtualClock::kDefaultStart;
};

/// The real game without a window, and the hands that work it. Unless the options name a server, the local one runs
/// in this process and both share a virtual clock. The game is launched only when something needs it, so that a
/// script can prepare the server and the options first. Whatever goes wrong throws Failure.
class Stage {
public:
    /// How long a step waits for its condition unless the script says otherwise.
    static constexpr double kPatience = 15;

    explicit Stage(StageOptions options);
    ~Stage();

    StageOptions& options() { return m_options; }
    bool isLaunched() const { return m_game != nullptr; }
    DesktopGame& game();

    server::LocalServer& server();
    void startServer();
    void stopServer();
    bool isServerRunning() const { return m_server != nullptr; }
    /// By command, the bodies of the last few messages that the local server has sent.
    using Traffic = std::map<unsigned, std::deque<std::string>>;
    const Traffic& traffic() const { return m_traffic; }
    /// How many packets of that command the local server has received since it started.
    int requests(unsigned command) const { return m_requests.contains(command) ? m_requests.at(command) : 0; }

    /// One frame of the game, and the server's answer to it.
    void frame();
    void wait(double seconds);
    /// Plays frames until the condition holds, and tells whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    /// Waits for a node to be shown and to have come to rest on the screen, scrolling its list to it if need be.
    engine::Node& reach(std::string_view selector);

    void tap(engine::Vec2 location);
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// Fails if the game has asked for a picture, frame, sound, layout node or text that does not exist.
    static void checkNothingIsMissing();

    /// What `$name` stands for in later lines. `url` is the address last opened in the browser.
    std::map<std::string, std::string> variables;
    /// How long the last frame stood still, before the game's turn, until the background work was done. The game itself
    /// never waits for it: only the virtual clock does, so that a run repeats exactly.
    double waitedSeconds() const { return m_waited.count(); }
    /// Called in each frame after the game's turn and after the server's, for telling their costs apart.
    std::function<void()> afterGame = [] {};
    std::function<void()> afterServer = [] {};

private:
    StageOptions m_options;
    std::optional<support::VirtualClock> m_clock;
    Traffic m_traffic;
    std::map<unsigned, int> m_requests;
    std::unique_ptr<server::LocalServer> m_server;
    std::unique_ptr<DesktopGame> m_game;
    std::chrono::duration<double> m_waited{};
};

} // namespace driver
