#pragma once

/// The network engine's levels. kNetAlways passes every verbosity; adding kNetRaw leaves out the line's prefix.
enum NetLogLevel : int { kNetAlways = -1, kNetDebug = 0, kNetVerbose = 1, kNetNotice = 2, kNetWarning = 3 };
inline constexpr int kNetRaw = 0x400;

/// Logs at most 1023 characters. The compiler checks the format against the arguments.
[[gnu::format(printf, 2, 3)]] void netLog(int level, const char* format, ...);
void netLogRaw(int level, const char* text);
/// Uses nothing but system calls, so it is safe inside a signal handler.
void netLogFromHandler(int level, const char* text);
