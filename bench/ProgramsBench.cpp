// Start-up, memory and processor use of whole processes, against velmora-server in a process of its own.

#include "bench/Measure.h"
#include "bench/Process.h"
#include "bench/Report.h"
#include "bench/Sections.h"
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
    std::unique_ptr<Process> play(const Words& taps = {}) const { return play(m_folder.path() / "profile", taps); }

    /// The same for a player who has never played, who meets the login scene.
    std::unique_ptr<Process> playAfresh(const Words& taps = {})
    {
        return play(m_folder.path() / fmt::format("new player {}", ++m_newPlayers), taps);
    }

private:
    std::unique_ptr<Process> play(const std::filesystem::path& profile, const Words& taps) const
    {
        Words command{"bench-watched-game", "--server", m_address, "--profile", profile};
        command.insert(command.end(), {"--country", "US", "--language", "en"});
        command.insert(command.end(), taps.begin(), taps.end());
        auto game = std::make_unique<Process>([&] { execute(command); });
        if (!taps.empty())
            game->awaitLine("tapped " + taps.back());
        return game;
    }

    TemporaryFolder m_folder;
    Process m_server;
    std::string m_address;
    int m_newPlayers = 0;
};

/// Gives the bare window's memory. The two programs take turns, so that both meet the same machine.
double measureStarts(const Installation& installation)
{
    std::vector<double> bare, bareMemory, firstFrame, lobby;
    for (int i = 0; i < kStarts; ++i) {
        {
            Process window([] { execute({"bench-bare-window"}); });
            window.awaitLine("first frame");
            bare.push_back(window.age());
            bareMemory.push_back(residentMemory(window.id()));
        }
        const auto game = installation.play();
        game->awaitLine("first frame");
        firstFrame.push_back(game->age());
        game->awaitLine("lobby");
        lobby.push_back(game->age());
    }
    printFigure("bare window: start to first frame", median(bare), "ms");
    printFigure("start to first frame", median(firstFrame), "ms");
    printFigure("  in times the bare window's", median(firstFrame) / median(bare), "x", atMost(2));
    printFigure("start to lobby, returning player", median(lobby), "ms");
    printFigure("  above the loading scene's wait", median(lobby) - 1000 * login::kLeastLoadingSeconds, "ms",
                atMost(400));
    return median(bareMemory);
}

/// Gives the most memory that the game had meanwhile. Processor use is that of all the game's threads, the software
/// rasteriser's included.
double watch(const std::string& place, const Process& game, const Process& server, std::chrono::seconds time,
             Target target)
{
    std::this_thread::sleep_for(kSettleTime);
    const double start = wallTime();
    const double gameBefore = processTime(game.id());
    const double serverBefore = processTime(server.id());
    double memory = 0;
    for (; time > 0s; --time) {
        std::this_thread::sleep_for(1s);
        memory = std::max(memory, residentMemory(game.id()));
    }
    const double percent = 100 / (wallTime() - start);
    printFigure(place + ": the game's use of one processor", (processTime(game.id()) - gameBefore) * percent, "%",
                target);
    printFigure(place + ": the server's", (processTime(server.id()) - serverBefore) * percent, "%");
    return memory;
}

/// What the bare window costs while it waits, beside which the game's figures are read.
void watchBareWindow()
{
    Process window([] { execute({"bench-bare-window"}); });
    window.awaitLine("first frame");
    std::this_thread::sleep_for(kSettleTime);
    const double start = wallTime();
    const double before = processTime(window.id());
    std::this_thread::sleep_for(kStillTime);
    printFigure("bare window: use of one processor", 100 * (processTime(window.id()) - before) / (wallTime() - start),
                "%");
}

} // namespace

void measurePrograms()
{
    Installation installation;
    installation.play(
        {"VisitorLoginBtn", "ShaiZi", "VisitorBoard/SureBtn", "LoginRewardBoard/GetBtn", "LoginRewardBoard/CloseBtn"});
    const double bareMemory = measureStarts(installation);

    // The processor's targets are for the software rasteriser, on which every painted pixel costs.
    watchBareWindow();
    watch("login, still", *installation.playAfresh(), installation.server(), kStillTime, under(2));
    watch("popup over the login", *installation.playAfresh({"VisitorLoginBtn"}), installation.server(), kStillTime,
          under(2));
    watch("idle in the lobby", *installation.play(), installation.server(), kLobbyTime, atMost(30));
    const auto game = installation.play({"BtnQuickStart", "Seat15", "BuyInPop/SureBtn"});
    const double memory = watch("at the table", *game, installation.server(), kTableTime, atMost(30));
    printFigure("bare window: memory", bareMemory, "MB");
    printFigure("memory at the table", memory, "MB");
    printFigure("  above the bare window's", memory - bareMemory, "MB", atMost(100));
    printFigure("the server's memory", residentMemory(installation.server().id()), "MB");
}

} // namespace bench
