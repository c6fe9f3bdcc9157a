/*
 * Checks how command lines become GameOptions, and that malformed values are refused with
 * CLI::ValidationError. Each parse starts from fresh options, so no case sees another's values.
 */
#include "desktop/Options.h"
#include "support/DecimalOption.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace {

GameOptions parse(const std::string& line)
{
    GameOptions options;
    CLI::App commandLine;
    addGameOptions(commandLine, options);
    commandLine.parse(line);
    return options;
}

TEST(Options, AreReadFromTheCommandLine)
{
    // The brackets keep the colons of an IPv6 address apart from the one before the port, and are
    // not part of the host.
    const GameOptions options = parse("--server [::1]:4000 --profile here --country TW --language zh --size 1024x768");
    EXPECT_EQ(options.server->host, "::1");
    EXPECT_EQ(options.server->port, 4000);
    EXPECT_EQ(options.profile + options.country + options.language, "hereTWzh");
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 768);
    EXPECT_FALSE(parse("").server);
}

TEST(Options, MalformedOnesAreRefused)
{
    // Among these are a port one above 65535, a hexadecimal-looking size and a height too large
    // for 32 bits.
    for (const char* line : {"--server host", "--server :80", "--server host:65536", "--server host:80x", "--size 800",
                             "--size 0x600", "--size 800x99999999999", "--country USA", "--language 1a"})
        EXPECT_THROW(parse(line), CLI::ValidationError) << line;
}

TEST(Options, DecimalOnesIgnoreLeadingZeros)
{
    // The type of the value passed in sets the range that the option accepts.
    const auto parse = [](auto value, const std::string& text) {
        CLI::App commandLine;
        support::addDecimalOption(commandLine, "--n", value, "");
        commandLine.parse("--n " + text);
        return value;
    };
    // 0010 must give ten, where octal reading would give eight. The last number is the largest
    // that 64 bits hold; the refusals below include the one after it.
    for (const auto& [text, seed] :
         {std::pair<std::string, std::uint64_t>{"08", 8}, {"0", 0}, {"0010", 10}, {"18446744073709551615", UINT64_MAX}})
        EXPECT_EQ(parse(std::optional<std::uint64_t>(), text), seed) << text;
    for (const char* text : {"0x10", "-1", "+1", "8a", "1e3", "18446744073709551616"})
        EXPECT_THROW(parse(std::uint64_t(1), text), CLI::ValidationError) << text;
    // A port: the server's other option that a leading zero used to turn octal.
    EXPECT_EQ(parse(std::uint16_t(0), "019392"), 19392);
    // One more than 16 bits can hold must be refused, not wrapped round to 0.
    EXPECT_THROW(parse(std::uint16_t(0), "65536"), CLI::ValidationError);
}

} // namespace
