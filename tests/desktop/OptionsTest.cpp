#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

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
    for (const char* line : {"--server host", "--server :80", "--server host:65536", "--server host:80x", "--size 800",
                             "--size 0x600", "--size 800x99999999999", "--country USA", "--language 1a"})
        EXPECT_THROW(parse(line), CLI::ValidationError) << line;
}

} // namespace
