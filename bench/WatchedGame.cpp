// bench-watched-game: the game as `velmora` starts and runs it, which also tells on its standard output when its first
// frame and its first frame of the lobby have been drawn, and which taps the nodes named on its command line.

#include "app/ZelcoMain.h"
#include "desktop/DesktopGame.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Events.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "scenes/lobby/SumScene.h"
#include "support/Log.h"
#include "tests/driver/NodeQuery.h"

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>

namespace {

/// Long enough for a node to have slid into its place.
constexpr float kLookInterval = 1;
constexpr int kMostLooks = 30;

void tell(std::string_view news)
{
    fmt::print("{}\n", news);
    std::fflush(stdout);
}

/// Taps each node at the second look that finds it.
struct Tapper {
    std::vector<std::string> selectors;
    bool wasShown = false;
    int looks = 0;

    void look()
    {
        if (selectors.empty())
            return;
        const engine::Node* const node = driver::findNode(selectors.front());
        if (++looks > kMostLooks)
            engine::Director::instance().requestQuit();
        if (!std::exchange(wasShown, node != nullptr) || !node)
            return;
        const engine::Vec2 centre = node->getWorldBounds().center();
        engine::input::touchBegan(centre);
        engine::input::touchEnded(centre);
        tell("tapped " + selectors.front());
        *this = {{selectors.begin() + 1, selectors.end()}};
    }
};

/// Tells of the first frame and of the lobby's once they have been rasterised.
void watchFrames()
{
    engine::events::listen(engine::events::kFrameShown, [sawFrame = false, sawLobby = false](const std::any&) mutable {
        // A window's driver may put the rasterising off to a later moment.
        glFinish();
        if (!std::exchange(sawFrame, true))
            tell("first frame");
        const CSumScene* const lobby = CZelcoMain::instance()->GetSumHallScene();
        if (lobby && lobby->isRunning() && !std::exchange(sawLobby, true))
            tell("lobby");
    });
}

} // namespace

int main(int argc, char** argv)
{
    GameOptions options;
    Tapper tapper;
    CLI::App commandLine;
    addGameOptions(commandLine, options);
    commandLine.add_option("taps", tapper.selectors);
    CLI11_PARSE(commandLine, argc, argv);
    support::log::setLevel(support::log::Level::Warning);

    std::string error;
    const auto game = DesktopGame::start(options, error);
    if (!game) {
        fmt::print(stderr, "bench-watched-game: {}\n", error);
        return EXIT_FAILURE;
    }
    watchFrames();
    engine::Scheduler::instance().schedule(&tapper, "look", kLookInterval, [&] { tapper.look(); });
    game->loop().run();
}
