#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

/// What the slot machine's screens agree on. The server decides every outcome; only the bet's limits are ours.
namespace slot {

inline constexpr const char* kLayout = "SlotMerchine.json";

/// The ten symbols of a reel in their order, then the pay table's two wildcards.
enum class Symbol { Red7, Blue7, Diamond, Crown, Cherry, Bell, Orange, Watermelon, Lemon, Bar, Any, Same };

inline constexpr int kReelSymbolCount = 10;
inline constexpr int kReelCount = 3;

/// The part of a picture's name that tells the symbol.
constexpr std::string_view pictureOf(Symbol symbol)
{
    constexpr std::array kNames{"red7",   "bule7",      "diamond", "bin", "cherry", "ling",
                                "orange", "watermelon", "lemon",   "bar", "any",    "same"};
    return kNames[static_cast<int>(symbol)];
}

/// What each row of the pay table pays for a bet of one, by row number from 1.
using PayTable = std::map<int, int>;

/// Nothing until the server has announced the top row.
inline std::optional<std::int64_t> topPrize(const PayTable& table, int bet)
{
    const auto topRow = table.find(1);
    if (topRow == table.end())
        return std::nullopt;
    return std::int64_t{topRow->second} * bet;
}

/// The smallest bet, and the step from one to the next.
inline constexpr int kBetStep = 100;
inline constexpr int kLargestBet = 1'000'000;
/// The plus button stops at this share of the player's money.
inline constexpr int kBetsInBalance = 20;

constexpr bool canSpin(std::int64_t money)
{
    return money > kBetStep;
}

constexpr int maxBet(std::int64_t money)
{
    return static_cast<int>(std::min<std::int64_t>(money / kBetsInBalance / kBetStep * kBetStep, kLargestBet));
}

/// The bet of last time, if he can still afford it.
constexpr int openingBet(int saved, std::int64_t money)
{
    return saved >= kBetStep && std::int64_t{saved} * kBetsInBalance <= money ? saved : kBetStep;
}

constexpr bool canLowerBet(int bet, std::int64_t money)
{
    return canSpin(money) && bet > kBetStep;
}

/// One step above the smallest bet is always allowed.
constexpr bool canRaiseBet(int bet, std::int64_t money)
{
    return canSpin(money) && (bet <= kBetStep || bet < maxBet(money));
}

} // namespace slot
