#include "app/CheckedFormat.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace {

/// A width or precision says how much to allocate, so it may have two digits at most and may not come from a value.
/// A conversion must also be complete, since the formatter reads the character after a closing "%".
bool hasModestFields(std::string_view format)
{
    constexpr int kMaxDigits = 2;
    constexpr std::string_view kPunctuation = " #$'+-.";

    bool inConversion = false;
    int digits = 0;
    for (const char c : format) {
        const bool isDigit = c >= '0' && c <= '9';
        digits = inConversion && isDigit && (digits > 0 || c != '0') ? digits + 1 : 0;
        if (inConversion && (digits > kMaxDigits || c == '*'))
            return false;
        inConversion = inConversion ? isDigit || kPunctuation.find(c) != std::string_view::npos : c == '%';
    }
    return !inConversion;
}

} // namespace

std::optional<std::string> checkedFormat(std::string_view format, std::span<const FormatArg> args)
{
    if (!hasModestFields(format))
        return std::nullopt;

    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (const FormatArg& arg : args)
        std::visit([&values](const auto& value) { values.push_back(value); }, arg.value);
    // The copy ends in a zero, so that no reading of one character too many can leave it.
    const std::string terminated(format);
    try {
        return fmt::vsprintf(fmt::string_view(terminated), fmt::printf_args(values));
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}
