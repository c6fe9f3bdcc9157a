#include "net/NetText.h"

#include "support/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <random>

namespace {

int folded(char c, bool noCase)
{
    const auto byte = static_cast<unsigned char>(c);
    return noCase ? std::tolower(byte) : byte;
}

/// Takes one character, plain or escaped, off the pattern.
int takeLiteral(std::string_view& pattern, bool noCase)
{
    if (pattern.front() == '\\' && pattern.size() > 1)
        pattern.remove_prefix(1);
    const int literal = folded(pattern.front(), noCase);
    pattern.remove_prefix(1);
    return literal;
}

bool take(std::string_view& pattern, char mark)
{
    const bool present = pattern.starts_with(mark);
    pattern.remove_prefix(present);
    return present;
}

/// Takes what stands for one character off the pattern, and tells whether it stands for this one.
bool takeMatching(std::string_view& pattern, int character, bool noCase)
{
    if (take(pattern, '?'))
        return true;
    if (!take(pattern, '['))
        return takeLiteral(pattern, noCase) == character;
    const bool negated = take(pattern, '^');
    bool found = false;
    while (!pattern.empty() && !take(pattern, ']')) {
        const int first = takeLiteral(pattern, noCase);
        const bool isRange = pattern.size() > 1 && pattern[1] != ']' && take(pattern, '-');
        const int last = isRange ? takeLiteral(pattern, noCase) : first;
        found |= character >= std::min(first, last) && character <= std::max(first, last);
    }
    return found != negated;
}

int copyIfItFits(const std::string& text, char* buffer, std::size_t size)
{
    if (text.size() >= size)
        return 0;
    std::copy_n(text.c_str(), text.size() + 1, buffer);
    return static_cast<int>(text.size());
}

template <typename Number>
bool parseStrictly(std::string_view text, Number* value)
{
    Number parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (std::to_string(parsed) != text)
        return false;
    *value = parsed;
    return true;
}

} // namespace

bool stringmatch(std::string_view pattern, std::string_view text, bool noCase)
{
    // Only the latest star needs to be tried again, which keeps hostile patterns cheap.
    bool sawStar = false;
    std::string_view patternAfterStar, textAfterStar;
    while (!text.empty()) {
        if (take(pattern, '*')) {
            sawStar = true;
            patternAfterStar = pattern;
            textAfterStar = text;
        } else if (!pattern.empty() && takeMatching(pattern, folded(text.front(), noCase), noCase)) {
            text.remove_prefix(1);
        } else if (sawStar) {
            textAfterStar.remove_prefix(1);
            pattern = patternAfterStar;
            text = textAfterStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*') == pattern.npos;
}

bool stringmatchlen(const char* pattern, std::size_t patternSize, const char* text, std::size_t textSize, bool noCase)
{
    return stringmatch({pattern, patternSize}, {text, textSize}, noCase);
}

long long memtoll(std::string_view text, bool* error)
{
    static constexpr std::pair<std::string_view, long long> kUnits[] = {
        {"", 1},          {"b", 1},        {"k", 1000},          {"kb", 1 << 10},
        {"m", 1'000'000}, {"mb", 1 << 20}, {"g", 1'000'000'000}, {"gb", 1 << 30}};
    long long amount = 0;
    const char* end = text.data() + text.size();
    const auto [rest, status] = std::from_chars(text.data(), end, amount);
    const std::string unitName = StringUtil::lower({rest, end});
    const auto* unit = std::ranges::find_if(kUnits, [&](const auto& known) { return known.first == unitName; });
    const bool failed =
        status != std::errc() || unit == std::end(kUnits) || __builtin_mul_overflow(amount, unit->second, &amount);
    if (error)
        *error = failed;
    return failed ? 0 : amount;
}

std::string bytesToHuman(std::uint64_t bytes)
{
    std::uint64_t unit = 1024;
    for (const char suffix : std::string_view("KMGTP")) {
        if (bytes >= unit && bytes / unit < 1024)
            return fmt::format("{:.2f}{}", static_cast<double>(bytes) / static_cast<double>(unit), suffix);
        unit *= 1024;
    }
    return fmt::format("{}B", bytes);
}

int digits10(std::uint64_t value)
{
    return static_cast<int>(fmt::format_int(value).size());
}

int ll2string(char* buffer, std::size_t size, long long value)
{
    return copyIfItFits(std::to_string(value), buffer, size);
}

int d2string(char* buffer, std::size_t size, double value)
{
    // Seventeen digits write every whole number that a double holds exactly without a point or an exponent.
    return copyIfItFits(std::isnan(value) ? "nan" : fmt::format("{:.17g}", value), buffer, size);
}

bool string2ll(const char* text, std::size_t size, long long* value)
{
    return parseStrictly({text, size}, value);
}
bool string2l(const char* text, std::size_t size, long* value)
{
    return parseStrictly({text, size}, value);
}

void getRandomHexChars(char* buffer, std::size_t size)
{
    // Hosts make tokens of these, so they must not follow from the game's seed.
    std::random_device random;
    std::generate_n(buffer, size, [&] { return "0123456789abcdef"[random() % 16]; });
}

std::optional<std::string> getAbsolutePath(std::string_view name)
{
    std::string path = StringUtil::strip(name);
    if (path.starts_with('/'))
        return path;
    std::error_code error;
    std::filesystem::path base = std::filesystem::current_path(error);
    if (error)
        return std::nullopt;
    for (const std::string_view up = "../"; path.starts_with(up); path.erase(0, up.size()))
        base = base.parent_path();
    return (base / "").string() + path;
}

bool pathIsBaseName(std::string_view path)
{
    return path.find_first_of("/\\") == path.npos;
}
