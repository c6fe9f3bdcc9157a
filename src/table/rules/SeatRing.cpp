/*
 * Maps each table size onto a fixed ring of nine places and counts along it, in a straight line or
 * wrapping at the ends.
 */
#include "table/rules/SeatRing.h"

namespace rules {
namespace {

/// For each table size, which places it uses.
constexpr bool kSeatValid[kPlaceCount + 1][kPlaceCount + 1] = {
    {},
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, // 1
    {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}, // 2
    {0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, // 3
    {0, 1, 0, 0, 1, 0, 1, 0, 0, 1}, // 4
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, // 5
    {0, 1, 0, 1, 1, 0, 1, 1, 0, 1}, // 6
    {0, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 7
    {0, 1, 1, 1, 1, 0, 1, 1, 1, 1}, // 8
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 9
};

// Going up, 9 leads to 1; going down, 1 leads to 9.
int neighbour(int place, int direction)
{
    return isPlace(place + direction) ? place + direction : direction > 0 ? 1 : kPlaceCount;
}

} // namespace

bool usesPlace(int tableSize, int place)
{
    return isPlace(tableSize) && isPlace(place) && kSeatValid[tableSize][place];
}

int usedPlacesBetween(int tableSize, int from, int to)
{
    int count = 0;
    for (int place = 1; place <= kPlaceCount; ++place) {
        // Works in both directions: at size 5, the way from 1 to 5 counts places 3 and 5.
        const bool onTheWay = (from < place && place <= to) || (to <= place && place < from);
        count += onTheWay && usesPlace(tableSize, place);
    }
    return count;
}

int stepsToPass(int tableSize, int place, int count, int direction)
{
    int steps = 0;
    // An invalid size uses no place, so without its check the loop would never end. At size 2,
    // passing one place from 4 takes two steps, over 5 to 6.
    for (; count > 0 && isPlace(tableSize); ++steps) {
        place = neighbour(place, direction);
        count -= usesPlace(tableSize, place);
    }
    return steps;
}

std::array<int, kPlaceCount> onceRoundAfter(int last)
{
    std::array<int, kPlaceCount> order{};
    for (int& number : order)
        number = last = neighbour(last, 1);
    return order;
}

} // namespace rules
