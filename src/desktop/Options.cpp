/*
 * Declares the command line's options and turns their texts into GameOptions. addGameOptions only
 * registers them: the values arrive when the caller parses the line, through references to
 * `options`, which must therefore outlive the parsing. Unfit texts are refused there, by an
 * exception from readServer and readSize or by the message that checkTwoLetters returns.
 * defaultProfile stands apart and looks only at the environment.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace {

constexpr int kMaxPort = 65535;
constexpr int kMinSide = 200;
constexpr int kMaxSide = 8192;

// Accepts a text only if all of it is one number in the range, both limits included. "80a" fails
// because reading stops before the end; an empty text or a number too large for an int fails with
// an error.
std::optional<int> numberBetween(std::string_view text, int low, int high)
{
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < low || number > high)
        return std::nullopt;
    return number;
}

/// The texts before and after the last separator; without one, the second is empty.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator)
{
    // The last separator counts because an IPv6 address has colons of its own: "[::1]:19092" gives
    // "[::1]" and "19092". If there is none, the first text is the whole.
    const std::size_t place = text.rfind(separator);
    return {text.substr(0, place), place == std::string_view::npos ? "" : text.substr(place + 1)};
}

void readServer(std::string_view text, GameOptions& options)
{
    auto [host, portText] = splitAt(text, ':');
    // The brackets only set an IPv6 address apart from the port, so "[::1]" becomes "::1". "[]"
    // leaves an empty host, which is refused below.
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    const auto port = numberBetween(portText, 1, kMaxPort);
    if (host.empty() || !port)
        throw CLI::ValidationError("--server", "expected HOST:PORT, such as 127.0.0.1:19092");
    // The range check above makes sure that the port fits into 16 bits.
    options.server = {std::string(host), static_cast<std::uint16_t>(*port)};
}

void readSize(std::string_view text, GameOptions& options)
{
    const auto [widthText, heightText] = splitAt(text, 'x');
    const auto width = numberBetween(widthText, kMinSide, kMaxSide);
    const auto height = numberBetween(heightText, kMinSide, kMaxSide);
    // Both numbers are checked before either is stored, so "1280x100" leaves the options as they
    // were.
    if (!width || !height)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kMinSide, kMaxSide));
    options.width = *width;
    options.height = *height;
}

std::string checkTwoLetters(const std::string& code)
{
    // The parameter is an unsigned char because isalpha is undefined for negative values, which a
    // plain char can have. An empty message tells CLI11 that the text is valid.
    const bool valid = code.size() == 2 && std::ranges::all_of(code, [](unsigned char c) { return std::isalpha(c); });
    return valid ? "" : "expected two letters";
}

} // namespace

void addGameOptions(CLI::App& commandLine, GameOptions& options)
{
    commandLine
        .add_option_function<std::string>(
            "--server", [&options](const std::string& text) { readServer(text, options); },
            "The entry server (default: that of velmora.json, 127.0.0.1:19092)")
        ->type_name("HOST:PORT");
    commandLine.add_option("--profile", options.profile, "The player's files (default: ~/.local/share/velmora)")
        ->type_name("DIR");
    commandLine.add_option("--country", options.country, "The device's country, such as US (default: the locale's)")
        ->type_name("CC")
        ->check(checkTwoLetters);
    commandLine
        .add_option("--language", options.language,
                    "en, zh, it, vi, th or id; zh is traditional in HK, MO and TW (default: the locale's)")
        ->type_name("LL")
        ->check(checkTwoLetters);
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { readSize(text, options); },
            "The window's size in pixels (default: 1280x720)")
        ->type_name("WxH");
}

std::string defaultProfile()
{
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/velmora";
    // Reached also when XDG_DATA_HOME is empty or relative. With HOME=/home/ann the result is
    // /home/ann/.local/share/velmora.
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/velmora";
    return {};
}
