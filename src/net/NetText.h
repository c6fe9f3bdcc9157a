#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Matches a glob pattern: "*", "?", sets such as "[a-c]" and "[^x]", and "\" to escape.
bool stringmatch(std::string_view pattern, std::string_view text, bool noCase);
bool stringmatchlen(const char* pattern, std::size_t patternSize, const char* text, std::size_t textSize, bool noCase);

/// Reads an amount such as "3", "5k" (thousands) or "2mb" (binary). Anything else sets `error` and gives 0.
long long memtoll(std::string_view text, bool* error);
/// A byte count such as "1023B" or "1.50K".
std::string bytesToHuman(std::uint64_t bytes);

int digits10(std::uint64_t value);
/// These write a terminated text and return its length, or 0 when it does not fit.
int ll2string(char* buffer, std::size_t size, long long value);
int d2string(char* buffer, std::size_t size, double value);
/// These accept only what ll2string would write.
bool string2ll(const char* text, std::size_t size, long long* value);
bool string2l(const char* text, std::size_t size, long* value);

/// Fills the buffer with lower-case hex digits that cannot be predicted.
void getRandomHexChars(char* buffer, std::size_t size);

/// Trims the name and resolves it against the current directory. Nothing when that cannot be read.
std::optional<std::string> getAbsolutePath(std::string_view name);
bool pathIsBaseName(std::string_view path);
