#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace server {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::uint16_t kDefaultPort = 19092;

struct Options {
    /// The game port, or 0 for any free one. The HTTP side always takes the port after it.
    std::uint16_t port = kDefaultPort;
    /// Holds the accounts, the uploaded heads and the update files. It is created when missing.
    std::filesystem::path dataFolder;
    /// Makes cards, bots and prizes repeat.
    std::optional<std::uint64_t> seed;
    /// Shared with the client, which signs avatar uploads with it.
    std::string uploadSalt = "Vm7-qLr2.xTz9_k";
};

} // namespace server
