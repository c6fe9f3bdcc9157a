#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value for a printf-style format. It only refers to a text, so it lives no longer than the call it is made for.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

/// Fills in a printf-style format that comes from a file and so cannot be trusted. "%d" takes whole numbers of any
/// width, and "%2$s" lets a translation reorder the values. A format that does not fit the values gives nothing.
std::optional<std::string> checkedFormat(std::string_view format, std::span<const FormatArg> args);
