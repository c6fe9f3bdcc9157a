#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

/// A sum of stacks or bets, brought back into what the table's messages can carry.
constexpr int toAmount(std::int64_t chips)
{
    return static_cast<int>(std::clamp<std::int64_t>(chips, 0, std::numeric_limits<int>::max()));
}

} // namespace rules
