#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

/// How the game is started on a desktop. What is left empty has the default given beside it.
struct GameOptions {
    struct Server {
        std::string host;
        std::uint16_t port = 0;
    };

    /// The entry server; that of velmora.json.
    std::optional<Server> server;
    /// The folder of the player's own files; "velmora" in the XDG data folder.
    std::string profile;
    /// Two letters each; those of the locale.
    std::string country;
    std::string language;
    int width = 1280;
    int height = 720;
    /// No window, for scripts and tests.
    bool headless = false;
};

/// Declares --server, --profile, --country, --language and --size, which fill in `options` when the line is parsed.
void addGameOptions(CLI::App& commandLine, GameOptions& options);

/// The profile folder of a player who names none. Empty when the environment names no home.
std::string defaultProfile();
