#pragma once

#include "table/scene/TableRecords.h"

// The table server's longer messages, read into the table's records. TableMessages.cpp lists the fields of each.
namespace protocol {

class Reader;

/// A table as it stands when the player arrives or comes back.
struct TableSnapshot {
    struct Turn {
        int seat = 0; ///< 0 when nobody is to act.
        int call = 0;
        int minRaise = 0;
        int maxRaise = 0;
        int secondsLeft = 0;
    };

    TablePhase phase = TablePhase::None;
    int dealerSeat = 0;
    std::vector<poolPot_t> pots;
    std::vector<std::int16_t> board; ///< As many cards as the phase has.
    Turn turn;
    std::vector<gameUserInfo> players;
};

TableSnapshot readSnapshot(Reader& in);
gameUserInfo readSeatedPlayer(Reader& in);
playerInfo_t readHandStartRow(Reader& in);
actionInfo_t readAction(Reader& in);
TurnOffer readTurnOffer(Reader& in);
std::vector<poolPot_t> readPots(Reader& in);
GamePosResult_S readPotResult(Reader& in);
texasPlayerInfo_t readStatistics(Reader& in);

} // namespace protocol
