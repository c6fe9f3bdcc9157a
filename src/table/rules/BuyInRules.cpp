/*
 * Works out the ends of the buy-in slider and its opening amount from the table's limits and the
 * player's money or stack, and converts between amounts and percentages.
 */
#include "table/rules/BuyInRules.h"

#include <algorithm>

namespace rules {

int BuyInRange::amountAt(int percent) const
{
    // Works downwards too: from 1000 to 400, 50 percent gives 1000 - 300 = 700.
    return static_cast<int>(from + (std::int64_t{to} - from) * std::clamp(percent, 0, 100) / 100);
}

int BuyInRange::percentOf(int amount) const
{
    if (from == to)
        return 0;
    const float share = static_cast<float>(std::int64_t{amount} - from) / static_cast<float>(std::int64_t{to} - from);
    return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 100);
}

std::optional<BuyInOffer> offerForSeat(std::int64_t money, int tableMin, int tableMax)
{
    if (money < tableMin)
        return std::nullopt;
    const auto most = static_cast<int>(std::min<std::int64_t>(money, tableMax));
    // Two odd halves would otherwise add up to less than the minimum.
    return BuyInOffer{{tableMin, most}, std::max(most / 2 + tableMin / 2, tableMin)};
}

BuyInOffer offerForTopUp(int stack, int tableMin, int tableMax, bool toMaximum)
{
    // A stack of 1500 at a table with a maximum of 1000 gives a range that falls from 1500 to
    // 1000.
    const BuyInRange range{std::max(stack, tableMin), tableMax};
    return {range, range.amountAt(toMaximum ? 100 : 50)};
}

} // namespace rules
