#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

namespace support {

/// Declares an option that takes a whole number in decimal only. CLI11 alone reads a leading 0 as octal, so that 08
/// is refused and 010 is eight. `Value` is an unsigned integer or an optional one; a number it cannot hold is refused.
template <typename Value>
CLI::Option* addDecimalOption(CLI::App& commandLine, const std::string& name, Value& value,
                              const std::string& description)
{
    const auto read = [&value, name](const std::string& text) {
        using Number = std::remove_cvref_t<decltype(std::optional(value).value())>;
        static_assert(std::is_unsigned_v<Number>);
        Number number = 0;
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc() || stop != end)
            throw CLI::ValidationError(name, "expected a decimal number");
        value = number;
    };
    return commandLine.add_option_function<std::string>(name, read, description)->type_name("N");
}

} // namespace support
