#pragma once

#include "table/rules/Card.h"

#include <array>
#include <cstdint>
#include <random>

namespace server {

using Chips = std::int64_t;
using Generator = std::mt19937_64;
using HoleCards = std::array<POKERCARD, 2>;

/// Seats are numbered from 1, as on the wire.
constexpr int kMaxSeats = 9;
constexpr int kBoardSize = 5;

/// Every card that one hand can need. A test fills in the ones it cares about and leaves the rest to the shuffle.
struct Deal {
    std::array<HoleCards, kMaxSeats + 1> hole{}; ///< By seat; entry 0 is not used.
    std::array<POKERCARD, kBoardSize> board{};
};

/// Fills the open places of `stacked` from a shuffled deck of the cards that it does not hold yet.
Deal completeDeal(Deal stacked, Generator& generator);

/// A whole number from `low` to `high`, both included.
int roll(Generator& generator, int low, int high);

} // namespace server
