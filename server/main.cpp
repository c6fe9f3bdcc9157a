/*
 * Reads the command line, then steps the local server until SIGINT or SIGTERM. The signal handler
 * only sets a flag, which the loop in `run` looks at between steps, so the server is destroyed in
 * the ordinary way on leaving `run`.
 */
#include "server/LocalServer.h"
#include "support/DecimalOption.h"
#include "support/Log.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto kStepInterval = std::chrono::milliseconds(10);

volatile std::sig_atomic_t stopRequested = 0;

std::filesystem::path defaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME too, the folder lies under the working
    // directory.
    if (dataHome && *dataHome)
        return std::filesystem::path(dataHome) / "velmora-server";
    return std::filesystem::path(home ? home : ".") / ".local/share/velmora-server";
}

void run(const server::Options& options)
{
    // Installed before the server is built, so a signal during its start still ends the loop at
    // once.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    server::LocalServer server(options);
    support::log::notice("listening on {}:{} (HTTP on {})", server::kLoopback, server.port(), server.httpPort());
    while (!stopRequested) {
        server.step(support::Clock::ticks());
        std::this_thread::sleep_for(kStepInterval);
    }
}

} // namespace

int main(int argc, char** argv)
{
    server::Options options{.dataFolder = defaultDataFolder()};
    CLI::App arguments("The local server of Velmora: play money, bots, and loopback only.");
    // CLI11 copies these defaults into an option as it is added, so this has to come first.
    arguments.option_defaults()->always_capture_default();
    support::addDecimalOption(arguments, "--port", options.port, "The game port, 0 for any; HTTP takes the next one")
        ->default_str(std::to_string(options.port));
    arguments.add_option("--data", options.dataFolder, "The folder of accounts, heads and updates");
    support::addDecimalOption(arguments, "--seed", options.seed, "Makes cards, bots and prizes repeat");
    arguments.add_option("--upload-salt", options.uploadSalt, "The client's \"uploadSalt\" setting")->default_str("");
    // Returns from `main` by itself for --help or a bad argument.
    CLI11_PARSE(arguments, argc, argv);

    try {
        run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
