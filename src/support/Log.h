#pragma once

#include <fmt/core.h>

/// The levelled logger. Lines go to standard output, whole, from any thread.
namespace support::log {

enum class Level { Debug, Verbose, Notice, Warning };

/// Lines below this level are dropped. The default is Notice.
void setLevel(Level level);
Level level();

void write(Level level, fmt::string_view format, fmt::format_args args);
/// Writes the text as it stands, whatever the level.
void writeRaw(fmt::string_view text);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <typename... Args>
void verbose(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Verbose, format, fmt::make_format_args(args...));
}

template <typename... Args>
void notice(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Notice, format, fmt::make_format_args(args...));
}

template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, format, fmt::make_format_args(args...));
}

} // namespace support::log
