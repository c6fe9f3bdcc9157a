// bench-watched-game: the game as `velmora` starts and runs it, which also tells on its standard output when its first
// frame and its first frame of the lobby have been drawn, and which taps the nodes named on its command line.

#include "app/ZelcoMain.h"
#include "desktop/DesktopGame.h"
#include "engine/app/MainLoop.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "scenes/lobby/SumScene.h"
#include "support/Log.h"
#include "tests/driver/NodeQuery.h"

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>

struct SDL_Window;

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

} // namespace

extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);

/// The linker sends the engine's call here.
extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window)
{
    __real_SDL_GL_SwapWindow(window);
    // A real window's swap has the frame rasterised, but an invisible one's may put that off.
    glFinish();

    static bool sawFrame = false;
    static bool sawLobby = false;
    if (!std::exchange(sawFrame, true))
        tell("first frame");
    const CSumScene* const lobby = CZelcoMain::instance()->GetSumHallScene();
    if (lobby && lobby->isRunning() && !std::exchange(sawLobby, true))
        tell("lobby");
}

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
    engine::Scheduler::instance().schedule(&tapper, "look", kLookInterval, [&] { tapper.look(); });
    game->loop().run();
}
