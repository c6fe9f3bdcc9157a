#pragma once

#include <string_view>

namespace bench {

/// What a figure should be. The default is no target, for figures that only inform.
struct Target {
    enum class Kind { None, AtMost, Under, AtLeast, Within };

    Kind kind = Kind::None;
    double limit = 0;
};

constexpr Target atMost(double limit)
{
    return {Target::Kind::AtMost, limit};
}

constexpr Target under(double limit)
{
    return {Target::Kind::Under, limit};
}

constexpr Target atLeast(double limit)
{
    return {Target::Kind::AtLeast, limit};
}

/// At most that far from nothing, either way.
constexpr Target within(double limit)
{
    return {Target::Kind::Within, limit};
}

void printHeading(std::string_view title);

/// A line of the report that says what the rows below it measure.
void printNote(std::string_view text);

/// One row of the report: the figure, its target, and whether that is met.
void printFigure(std::string_view name, double value, std::string_view unit, Target target = {});

} // namespace bench
