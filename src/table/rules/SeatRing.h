#pragma once

#include "table/scene/TableTypes.h"

#include <array>

// The nine places round the table, of which a smaller table uses only some.
namespace rules {

constexpr bool isPlace(int number)
{
    return number >= 1 && number <= kPlaceCount;
}

/// Whether a table of that size uses the place. The used places carry the server's seats in ascending order.
bool usesPlace(int tableSize, int place);

/// The used places on the way between two places, without wrapping: `from` is not counted, `to` is.
int usedPlacesBetween(int tableSize, int from, int to);

/// The single steps round the table, in the direction 1 or -1, that it takes to pass `count` used places.
int stepsToPass(int tableSize, int place, int count, int direction);

/// The numbers 1 to 9 once round, starting after `last` and ending with it; in plain order when it is none of them.
std::array<int, kPlaceCount> onceRoundAfter(int last);

} // namespace rules
