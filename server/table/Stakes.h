#pragma once

#include "server/accounts/Account.h"

#include <span>

namespace server {

/// One card of the hall's room list. Small blinds are unique over all levels, since the client looks rooms up by them.
struct Stakes {
    int level = 0; ///< 1 to 3 are played for chips, 4 for diamonds.
    Chips smallBlind = 0;

    Currency currency() const { return level == 4 ? Currency::Diamonds : Currency::Chips; }
    Chips minBuyIn() const { return 40 * smallBlind; }
    Chips maxBuyIn() const { return 200 * smallBlind; }
    /// The balance beyond which a higher room is recommended; 0 for the highest. Nobody is kept out by it.
    Chips suitsUpTo() const;

    bool operator==(const Stakes&) const = default;
};

std::span<const Stakes> allStakes();

const Stakes* findStakes(Currency currency, Chips smallBlind);

/// The room that a quick start leads to; the lowest for a player who can afford none.
const Stakes& stakesSuiting(const Account& account, Currency currency);

} // namespace server
