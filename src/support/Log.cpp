#include "support/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace support::log {
namespace {

std::atomic<Level> g_level = Level::Notice;

} // namespace

void setLevel(Level level)
{
    g_level = level;
}

Level level()
{
    return g_level;
}

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    if (level < g_level)
        return;
    static constexpr std::array kNames = {"debug", "verbose", "notice", "warning"};
    writeRaw(fmt::format("[{}] {}\n", kNames[static_cast<int>(level)], fmt::vformat(format, args)));
}

void writeRaw(fmt::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace support::log
