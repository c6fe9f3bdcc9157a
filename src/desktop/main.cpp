/*
 * Reads the command line, starts the game and runs its loop until it ends. An error is printed
 * whether or not there is a game; only without one does the program fail here.
 */
#include "desktop/DesktopGame.h"
#include "engine/app/MainLoop.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    GameOptions options;
    CLI::App commandLine("Velmora: Texas Hold'em for virtual chips", "velmora");
    addGameOptions(commandLine, options);
    // The macro returns from main by itself when the line is wrong or asks for help.
    CLI11_PARSE(commandLine, argc, argv);

    std::string error;
    const auto game = DesktopGame::start(options, error);
    if (!error.empty())
        fmt::print(stderr, "velmora: {}\n", error);
    if (!game)
        return EXIT_FAILURE;
    game->loop().run();
    return game->exitCode();
}
