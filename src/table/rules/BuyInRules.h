#pragma once

#include <cstdint>
#include <optional>

namespace rules {

/// The amounts at the two ends of the buy-in slider. It runs downwards for a stack above the table's maximum.
struct BuyInRange {
    int from = 0;
    int to = 0;

    /// The amount at a percentage, which never lies beyond either end.
    int amountAt(int percent) const;
    /// The percentage of an amount, rounded down; 0 when both ends are the same.
    int percentOf(int amount) const;
};

/// What the buy-in popup opens with.
struct BuyInOffer {
    BuyInRange range;
    int amount = 0;
};

/// For taking a seat: halfway between the table's minimum and the most that the player can bring. Nothing when his
/// money is below the minimum.
std::optional<BuyInOffer> offerForSeat(std::int64_t money, int tableMin, int tableMax);

/// For a seated player, whose stack is to grow: halfway to the table's maximum, or all the way.
BuyInOffer offerForTopUp(int stack, int tableMin, int tableMax, bool toMaximum);

} // namespace rules
