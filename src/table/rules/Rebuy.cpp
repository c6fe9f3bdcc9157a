/*
 * Settles the stack for the next hand: an open request wins, then the fill-up setting, then the
 * refill one.
 */
#include "table/rules/Rebuy.h"

#include <algorithm>

namespace rules {

std::optional<int> automaticBuyIn(const RebuyFacts& facts)
{
    const auto affordable = [&](int wanted) { return static_cast<int>(std::min<std::int64_t>(wanted, facts.money)); };
    if (facts.requested > 0 && facts.stack < facts.requested)
        return affordable(facts.requested);
    if (facts.money < facts.minBuyIn)
        return std::nullopt;

    const int most = affordable(facts.maxBuyIn);
    if (facts.keepAtMaximum && facts.stack < most)
        return most;
    // With limits 40 and 200, ample money gives 100; with only 70 in money, half is 35, so all 70
    // are taken.
    if (facts.refillWhenShort && facts.stack < facts.minBuyIn)
        return most / 2 >= facts.minBuyIn ? most / 2 : most;
    return std::nullopt;
}

} // namespace rules
