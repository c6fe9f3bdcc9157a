#pragma once

#include "table/scene/TableTypes.h"

#include <array>
#include <cstdint>
#include <optional>

// What the local player is offered on his turn. The server decides what is legal; these only choose among it.
namespace rules {

/// The local player's turn as the server announced it, and what he has.
struct TurnOffer {
    /// What a call adds.
    int call = 0;
    int leastRaise = 0;
    /// The largest whole bet that he may make in this betting round.
    int largestBet = 0;
    int stack = 0;
    /// His bet so far in this betting round.
    int bet = 0;
    /// The pots and all bets.
    std::int64_t tableMoney = 0;
};

ButtonSet chooseButtons(const TurnOffer& turn);

struct ActionRequest {
    PlayerAction action = PlayerAction::None;
    int amount = 0;

    bool operator==(const ActionRequest&) const = default;
};

/// The request that a choice made ahead of the turn stands for. There is none without a choice, nor when the player
/// agreed to `shownCall` and now owes something else: he then has to be asked.
std::optional<ActionRequest> resolvePreAction(PreAction choice, int shownCall, const TurnOffer& turn);

/// The quick buttons of the raise popup, from the top: all-in, then three falling amounts.
inline constexpr std::size_t kQuickRaiseCount = 4;
using QuickRaises = std::array<int, kQuickRaiseCount>;

/// The raises open to the player, as whole bets of the betting round.
struct RaiseRange {
    int least = 0;
    int most = 0;
    int smallBlind = 0;

    /// At least 1, whatever the table said.
    std::int64_t bigBlind() const;
    int clamp(std::int64_t amount) const;
    /// The amount at a slider's percentage, in whole big blinds above the least.
    int amountAt(int percent) const;
    int percentOf(int amount) const;
    /// Rounds to the nearest big blind, halves down. The result is 0 when it is more than the player can bet.
    int calculateMoney(std::int64_t amount) const;
    /// Five, four and three big blinds; after a raise the pot, two thirds and half of it. An amount outside the range
    /// is 0.
    QuickRaises quickRaises(bool afterRaise, std::int64_t tableMoney) const;
};

} // namespace rules
