#pragma once

#include "server/poker/Hand.h"

namespace server {

/// What a test can tell a bot to do in place of thinking.
struct BotOrder {
    enum class Kind {
        Fold,
        Call,  ///< Checks when there is nothing to call.
        Raise, ///< To `amount`, or the nearest legal total; calls when it may not raise.
        AllIn,
        Stall, ///< Lets the turn run out.
    };
    Kind kind = Kind::Call;
    Chips amount = 0;
};

/// A legal move for the player to act, from the strength of his cards, the price of calling and a little chance.
/// It looks at nobody else's cards.
Move chooseMove(const Hand& hand, Generator& generator);

/// The legal move that comes closest to an order.
Move obey(const BotOrder& order, const Turn& turn);

} // namespace server
