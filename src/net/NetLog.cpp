#include "net/NetLog.h"

#include "net/NetTime.h"
#include "net/ServerState.h"
#include "support/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

constexpr std::size_t kMaxMessageSize = 1023;

// The cut to a byte drops kNetRaw and turns kNetAlways into the highest level.
int severityOf(int level)
{
    return static_cast<unsigned char>(level);
}

bool passes(int level)
{
    return severityOf(level) >= static_cast<int>(support::log::level());
}

std::string decorated(int level, const char* text)
{
    const std::int64_t now = mstime();
    const std::time_t seconds = now / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[64];
    std::strftime(date, sizeof date, "%d %b %H:%M:%S", &local);
    const char mark = ".-*#"[std::min<int>(severityOf(level), kNetWarning)];
    return fmt::format("[{}] {}.{:03} {} {}\n", getpid(), date, now % 1000, mark, text);
}

} // namespace

void netLog(int level, const char* format, ...)
{
    if (!passes(level))
        return;
    char text[kMaxMessageSize + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    netLogRaw(level, text);
}

void netLogRaw(int level, const char* text)
{
    if (!passes(level))
        return;
    const bool raw = level != kNetAlways && (level & kNetRaw);
    const std::string line = raw ? text : decorated(level, text);
    const ServerConfig& config = serverState().config;
    if (config.daemonize && !config.logFile.empty())
        std::ofstream(config.logFile, std::ios::app) << line;
    else
        support::log::writeRaw(line);
}

void netLogFromHandler(int level, const char* text)
{
    const ServerConfig& config = serverState().config;
    const bool toFile = !config.logFile.empty();
    if (!passes(level) || (!toFile && config.daemonize))
        return;
    const int fd = toFile ? open(config.logFile.c_str(), O_APPEND | O_CREAT | O_WRONLY, 0644) : STDOUT_FILENO;
    if (fd < 0)
        return;
    const auto put = [fd](std::string_view piece) { return write(fd, piece.data(), piece.size()) >= 0; };
    const auto putNumber = [&put](std::int64_t number) {
        char digits[24];
        return put({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
    };
    if (putNumber(getpid()) && put(":signal-handler (") && putNumber(mstime() / 1000) && put(") ") && put(text))
        put("\n");
    if (toFile)
        close(fd);
}
