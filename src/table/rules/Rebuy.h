#pragma once

#include <cstdint>
#include <optional>

namespace rules {

/// The local player's standing when a hand is over.
struct RebuyFacts {
    std::int64_t money = 0;
    int stack = 0;
    /// What he asked for during the hand, or 0.
    int requested = 0;
    int minBuyIn = 0;
    int maxBuyIn = 0;
    /// His two settings: fill the stack after every hand, and buy in again when it has fallen below the minimum.
    bool keepAtMaximum = false;
    bool refillWhenShort = false;
};

/// The stack to sit down with again, if any.
std::optional<int> automaticBuyIn(const RebuyFacts& facts);

} // namespace rules
