/*
 * Lays out the report as plain text on standard output. A row is a name, a number shortened by
 * `quantity` and, where there is a target, the limit and outcome from `verdict`. Each print is
 * flushed at once, so a reader on a pipe sees rows while the measuring goes on.
 */
#include "bench/Report.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace bench {
namespace {

/// About three significant digits.
std::string quantity(double value, std::string_view unit)
{
    const double size = std::abs(value);
    // 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives "1.23"; a whole number gets no
    // decimals. The size is taken before rounding, so 9.999 prints as "10.00".
    const int decimals = size >= 100 || value == std::round(value) ? 0 : size >= 10 ? 1 : 2;
    const std::string number = fmt::format("{:.{}f}", value, decimals);
    // A tiny loss is no loss: "-0.00" would say that it was.
    const bool isZero = number.find_first_not_of("-0.") == std::string::npos;
    return fmt::format("{}{}{}", isZero ? number.substr(number.front() == '-') : number, unit.empty() ? "" : " ", unit);
}

std::string verdict(double value, std::string_view unit, Target target)
{
    // The outcome is judged on the unrounded value: 1.001 against at most 1 prints as "1.00", yet
    // is "MISSED".
    const auto describe = [&](std::string_view relation, bool isMet) {
        return fmt::format("   {:<22}{}", fmt::format("{}{}", relation, quantity(target.limit, unit)),
                           isMet ? "met" : "MISSED");
    };
    switch (target.kind) {
    case Target::Kind::AtMost: return describe("at most ", value <= target.limit);
    case Target::Kind::Under: return describe("under ", value < target.limit);
    case Target::Kind::AtLeast: return describe("at least ", value >= target.limit);
    case Target::Kind::Within: return describe("within ±", std::abs(value) <= target.limit);
    case Target::Kind::None: break;
    }
    return {};
}

} // namespace

void printHeading(std::string_view title)
{
    fmt::print("\n{}\n", title);
    std::fflush(stdout);
}

void printNote(std::string_view text)
{
    fmt::print("  {}\n", text);
    std::fflush(stdout);
}

void printFigure(std::string_view name, double value, std::string_view unit, Target target)
{
    fmt::print("  {:<64}{:>12}{}\n", name, quantity(value, unit), verdict(value, unit, target));
    std::fflush(stdout);
}

} // namespace bench
