#pragma once

#include "table/scene/TableTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// What the table server's messages carry to the table scene. Every seat here is a server seat, never a place on the
// screen, and the card code 0 means no card.

/// A table's base settings.
struct TableInfo_S {
    std::string name;
    int smallBlind = 0; ///< The big blind is twice this.
    int minBuyIn = 0;
    int maxBuyIn = 0;
    int turnSeconds = 0;
};

/// One player at the start of a hand.
struct playerInfo_t {
    int seatId = 0;
    int seatMoney = 0;
    int chipinMoney = 0; ///< The posted blind.
    std::int64_t money = 0;
    PlayerAction state = PlayerAction::None;
};

/// Whose turn it is, and what he may bet.
struct TurnOffer {
    int seat = 0;
    int call = 0;
    int minRaise = 0;
    int maxRaise = 0;

    bool operator==(const TurnOffer&) const = default;
};

/// One player's action, with his amounts after it.
struct actionInfo_t {
    std::uint8_t seatId = 0;
    PlayerAction action = PlayerAction::None;
    int extra = 0;
    int seatMoney = 0;
    int chipinMoney = 0; ///< His whole bet in this betting round.
    std::int64_t money = 0;
};

/// One pot: id 0 is the main pot, the side pots follow. A server may name more pots than the table can show.
struct poolPot_t {
    int id = 0;
    int money = 0;
};

/// One winner of one pot.
struct GameWinerInfo_S {
    std::uint8_t seatId = 0;
    int seatMoney = 0; ///< His stack once this pot is paid.
    std::int16_t card1 = 0;
    std::int16_t card2 = 0;
    std::uint8_t cardType = 0; ///< The hand type, or 0 when no hand was shown.
    std::int16_t winCard1 = 0;
    std::int16_t winCard2 = 0;
    std::int16_t winCard3 = 0;
    std::int16_t winCard4 = 0;
    std::int16_t winCard5 = 0;
    int winMoney = 0; ///< Not on the wire: the table works it out for its animations.
};

/// The result of one pot.
struct GamePosResult_S {
    int potId = 0;
    int potMoney = 0;
    std::uint8_t showCount = 0;
    int winnerCount = 0; ///< Always the size of `winners`.
    std::vector<GameWinerInfo_S> winners;
};

/// A seated player.
struct gameUserInfo {
    int userId = 0;
    int seatId = 0;
    std::string nickName;
    int headerId = 0;
    int level = 0;
    int winTimes = 0;
    int lostTimes = 0;
    int exp = 0;
    int seatMoney = 0;
    std::int64_t money = 0;
    bool isPlaying = false;
    int chipinMoney = 0;
    PlayerAction state = PlayerAction::None; ///< His last action.
    std::string headUrl;
};

/// A player's statistics.
struct texasPlayerInfo_t {
    int userId = 0;
    int exp = 0;
    int winTimes = 0;
    int lostTimes = 0;
    int score = 0;
    int level = 0;
};
