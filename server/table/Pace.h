#pragma once

#include <chrono>

/// How long the table waits, mostly for an animation of the client to end.
namespace server::pace {

using namespace std::chrono_literals;

/// A new table gives its visitor time to pick a seat before the bots start without him.
constexpr auto kFirstHand = 10s;
constexpr auto kAfterSitting = 2s;
constexpr auto kBetweenHands = 400ms;

constexpr auto kDeal = 700ms;
constexpr auto kDealPerPlayer = 160ms;
constexpr auto kBet = 1000ms;
constexpr auto kFold = 750ms;
constexpr auto kCheck = 600ms;
constexpr auto kSweep = 600ms;
constexpr auto kFlop = 1500ms;
constexpr auto kTurnOrRiver = 700ms;
constexpr auto kShowdown = 1200ms;
constexpr auto kPerPot = 3700ms;
constexpr auto kPerUncontestedPot = 1400ms;
/// Time to read who won what before the table is cleared.
constexpr auto kAfterPayout = 2400ms;
/// How long the client offers to show one's cards, and how long shown cards stay at least.
constexpr auto kShowOffer = 4s;
constexpr auto kShownCards = 2s;

constexpr auto kQuickestThought = 400ms;
constexpr auto kLongestThought = 1400ms;
/// A move made on the last tick of the client's countdown still counts.
constexpr auto kTurnGrace = 1s;

} // namespace server::pace
