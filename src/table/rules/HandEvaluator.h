#pragma once

#include "table/rules/Card.h"

#include <array>
#include <cstdint>
#include <span>

namespace rules {

/// The numbers are those of the wire. `NoHand` is a high card below a jack.
enum class HandType {
    NoHand = 1,
    HighCard = 2,
    OnePair = 3,
    TwoPair = 4,
    ThreeOfAKind = 5,
    Straight = 6,
    Flush = 7,
    FullHouse = 8,
    FourOfAKind = 9,
    StraightFlush = 10,
    RoyalFlush = 11,
};

/// The worth of a hand as one number: the greater one wins, equal ones split the pot.
using HandStrength = std::uint32_t;

/// The best five of a player's cards. Those that make the hand come first, then the kickers, and `kNoCard` fills
/// the rest when there are fewer than five. A straight runs from its top card down, so the wheel ends in its ace.
struct BestHand {
    HandType type = HandType::NoHand;
    HandStrength strength = 0;
    std::array<POKERCARD, 5> cards{};
};

/// Ranks up to seven cards. Codes that name no card are passed over, so any stage of a hand may be asked about.
HandStrength handStrength(std::span<const POKERCARD> cards);

HandType typeOf(HandStrength strength);

/// As `handStrength`, and also picks the five cards. Real cards past the seventh are passed over.
BestHand bestHand(std::span<const POKERCARD> cards);

/// How many cards at the front of a `BestHand` make the hand, kickers left out; 0 for a high card.
int madeCardCount(HandType type);

} // namespace rules
