// Start-up, memory and processor use of whole processes, against velmora-server in a process of its own.

#include "bench/Measure.h"
#include "bench/Process.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "bench/X11Display.h"
#include "scenes/login/LoginRules.h"

#include <fmt/format.h>

#include <filesystem>
#include <thread>

#include <unistd.h>

namespace bench {
namespace {

using namespace std::chrono_literals;
using Words = std::vector<std::string>;

constexpr int kStarts = 7;
constexpr auto kSettleTime = 3s;
constexpr auto kLobbyTime = 5s;
/// Long enough for a few turns of the slowest animation on a still screen.
constexpr auto kStillTime = 10s;
/// About one hand.
constexpr auto kTableTime = 30s;

/// Where a program shows its window. Each row names it.
struct Window {
    std::string name;
    /// An X11 display, or empty for SDL's offscreen driver, which the benchmark chose for all its programs.
    std::string display;
    /// The Xvfb that shows it, when it was started here: the pictures that it receives cost it too.
    const Process* displayServer = nullptr;
};

/// Sends a program that is about to start to the window. The processor's targets are for the software rasteriser, on
/// which every painted or copied pixel costs, so no graphics card takes part where there is one.
void enter(const Window& window)
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    if (window.display.empty())
        return;
    setenv("DISPLAY", window.display.c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

/// A server and one player's profile.
class Installation {
public:
    Installation()
        : m_server([this] {
              // The line that names the port is part of its log.
              dup2(STDOUT_FILENO, STDERR_FILENO);
              execute({"velmora-server", "--port", "0", "--seed", "1", "--data", m_folder.path() / "server"});
          })
    {
        const std::string rest = m_server.awaitLine("listening on ");
        m_address = rest.substr(0, rest.find(' '));
    }

    const Process& server() const { return m_server; }

    /// Starts the game, and returns once it has tapped these nodes.
    std::unique_ptr<Process> play(const Window& window, const Words& taps = {}) const
    {
        return play(window, m_folder.path() / "profile", taps);
    }

    /// The same for a player who has never played, who meets the login scene.
    std::unique_ptr<Process> playAfresh(const Window& window, const Words& taps = {})
    {
        return play(window, m_folder.path() / fmt::format("new player {}", ++m_newPlayers), taps);
    }

private:
    std::unique_ptr<Process> play(const Window& window, const std::filesystem::path& profile, const Words& taps) const
    {
        Words command{"bench-watched-game", "--server", m_address, "--profile", profile};
        command.insert(command.end(), {"--country", "US", "--language", "en"});
        command.insert(command.end(), taps.begin(), taps.end());
        auto game = std::make_unique<Process>([&] {
            enter(window);
            execute(command);
        });
        if (!taps.empty())
            game->awaitLine("tapped " + taps.back());
        return game;
    }

    TemporaryFolder m_folder;
    Process m_server;
    std::string m_address;
    int m_newPlayers = 0;
};

std::unique_ptr<Process> startBareWindow(const Window& window)
{
    auto process = std::make_unique<Process>([&] {
        enter(window);
        execute({"bench-bare-window"});
    });
    process->awaitLine("first frame");
    return process;
}

/// Gives the bare window's memory. The two programs take turns, so that both meet the same machine.
double measureStarts(const Installation& installation, const Window& window)
{
    std::vector<double> bare, bareMemory, firstFrame, lobby;
    for (int i = 0; i < kStarts; ++i) {
        {
            const auto bareWindow = startBareWindow(window);
            bare.push_back(bareWindow->age());
            bareMemory.push_back(residentMemory(bareWindow->id()));
        }
        const auto game = installation.play(window);
        game->awaitLine("first frame");
        firstFrame.push_back(game->age());
        game->awaitLine("lobby");
        lobby.push_back(game->age());
    }
    printFigure("bare window: start to first frame", median(bare), "ms");
    printFigure("start to first frame", median(firstFrame), "ms");
    printFigure("  in times the bare window's", median(firstFrame) / median(bare), "x", atMost(1.8));
    printFigure("start to lobby, returning player", median(lobby), "ms");
    printFigure("  above the loading scene's wait", median(lobby) - 1000 * login::kLeastLoadingSeconds, "ms",
                atMost(400));
    return median(bareMemory);
}

/// Processor use over the wall time, of all of a process's threads, the software rasteriser's included.
class ProcessorUse {
public:
    explicit ProcessorUse(const Process* process)
        : m_process(process), m_before(process ? processTime(process->id()) : 0)
    {}

    /// In % of one processor.
    double percent(double wallTime) const { return 100 * (processTime(m_process->id()) - m_before) / wallTime; }

private:
    const Process* m_process;
    double m_before;
};

/// Measures the program on its screen, after it has settled, and gives the most memory that it had meanwhile.
double watch(const std::string& place, const Window& window, const Process& program, const Process* server,
             std::chrono::seconds time, Target target)
{
    std::this_thread::sleep_for(kSettleTime);
    const double start = wallTime();
    const ProcessorUse programUse(&program), serverUse(server), displayUse(window.displayServer);
    double memory = 0;
    for (; time > 0s; --time) {
        std::this_thread::sleep_for(1s);
        memory = std::max(memory, residentMemory(program.id()));
    }
    const double wall = wallTime() - start;
    const std::string row = fmt::format("{}, {}", place, window.name);
    printFigure(row + ": " + (server ? "the game's use of one processor" : "use of one processor"),
                programUse.percent(wall), "%", target);
    if (server)
        printFigure(row + ": the server's", serverUse.percent(wall), "%");
    if (window.displayServer)
        printFigure(row + ": Xvfb's", displayUse.percent(wall), "%");
    return memory;
}

/// Processor use on each screen, beside the bare window's, which waits as the game does. Gives the most memory at
/// the table.
double measureProcessorUse(Installation& installation, const Window& window)
{
    watch("bare window", window, *startBareWindow(window), nullptr, kStillTime, {});
    const Process& server = installation.server();
    watch("login, still", window, *installation.playAfresh(window), &server, kStillTime, atMost(1));
    watch("popup over the login", window, *installation.playAfresh(window, {"VisitorLoginBtn"}), &server, kStillTime,
          atMost(1));
    watch("idle in the lobby", window, *installation.play(window), &server, kLobbyTime, atMost(30));
    const auto game = installation.play(window, {"BtnQuickStart", "Seat15", "BuyInPop/SureBtn"});
    return watch("at the table", window, *game, &server, kTableTime, atMost(30));
}

} // namespace

void measurePrograms()
{
    const Window offscreen{"offscreen"};
    Installation installation;
    installation.play(offscreen, {"VisitorLoginBtn", "ShaiZi", "VisitorBoard/SureBtn", "LoginRewardBoard/GetBtn",
                                  "LoginRewardBoard/CloseBtn"});
    const double bareMemory = measureStarts(installation, offscreen);
    const double memory = measureProcessorUse(installation, offscreen);
    printFigure("bare window: memory", bareMemory, "MB");
    printFigure("memory at the table", memory, "MB");
    printFigure("  above the bare window's", memory - bareMemory, "MB", atMost(90));
    printFigure("the server's memory", residentMemory(installation.server().id()), "MB");

    // The window that players see, through the window system, where the driver may not keep the last picture.
    const X11Display display;
    printNote(fmt::format("X11 window: {}", display.describe()));
    measureProcessorUse(installation, {"X11 window", display.name(), display.server()});
}

} // namespace bench
