#include "protocol/TableMessages.h"

#include "protocol/Reader.h"

namespace protocol {
namespace {

/// With fewer hands on show, the pot was won without a showdown.
constexpr int kHandsInShowdown = 2;

PlayerAction toAction(int code)
{
    return code >= 0 && code <= static_cast<int>(PlayerAction::AllIn) ? static_cast<PlayerAction>(code)
                                                                      : PlayerAction::None;
}

// Seated player, Int bet, Byte in the hand, Short last action
gameUserInfo readSnapshotPlayer(Reader& in)
{
    gameUserInfo player = readSeatedPlayer(in);
    player.chipinMoney = in.chips();
    player.isPlaying = in.byte() != 0;
    player.state = toAction(in.int16());
    return player;
}

// Byte seat, Int stack, 2 x Short hole card, Byte hand type, 5 x Short card of the hand
GameWinerInfo_S readWinner(Reader& in)
{
    return {.seatId = in.byte(),
            .seatMoney = in.chips(),
            .card1 = in.int16(),
            .card2 = in.int16(),
            .cardType = in.byte(),
            .winCard1 = in.int16(),
            .winCard2 = in.int16(),
            .winCard3 = in.int16(),
            .winCard4 = in.int16(),
            .winCard5 = in.int16()};
}

} // namespace

// Byte phase, Int hand number, Byte dealer seat, Byte player count, pots; from the flop to the river: phase x Short
// card; Short seat to act; when not 0: Int call, Int least raise, Int largest raise, Int seconds left; the players
TableSnapshot readSnapshot(Reader& in)
{
    TableSnapshot table;
    table.phase = static_cast<TablePhase>(in.byte());
    in.int32();
    table.dealerSeat = in.byte();
    const int playerCount = in.byte();
    table.pots = readPots(in);
    for (int i = 0; i < boardCardCount(table.phase); ++i)
        table.board.push_back(in.int16());
    if (const int seat = in.int16(); seat != 0) {
        table.turn = {.seat = seat,
                      .call = in.int32(),
                      .minRaise = in.int32(),
                      .maxRaise = in.int32(),
                      .secondsLeft = in.int32()};
    }
    table.players = in.list(playerCount, readSnapshotPlayer);
    return table;
}

// Byte seat, Int user id, Int64 money, String nickname, Short avatar, Int level, Int wins, Int losses, Int experience,
// String head address, 3 x String unused, Int stack
gameUserInfo readSeatedPlayer(Reader& in)
{
    gameUserInfo player;
    player.seatId = in.byte();
    player.userId = in.int32();
    player.money = in.int64();
    player.nickName = in.string();
    player.headerId = in.int16();
    player.level = in.int32();
    player.winTimes = in.int32();
    player.lostTimes = in.int32();
    player.exp = in.int32();
    player.headUrl = in.string();
    in.repeat(3, [&] { in.string(); });
    player.seatMoney = in.chips();
    return player;
}

// Byte seat, Int stack, Int blind, Int64 money, Short action
playerInfo_t readHandStartRow(Reader& in)
{
    return {.seatId = in.byte(),
            .seatMoney = in.chips(),
            .chipinMoney = in.chips(),
            .money = in.int64(),
            .state = toAction(in.int16())};
}

// Byte seat, Byte action, Int amount, Int stack, Int bet, Int64 money
actionInfo_t readAction(Reader& in)
{
    return {.seatId = in.byte(),
            .action = toAction(in.byte()),
            .extra = in.int32(),
            .seatMoney = in.chips(),
            .chipinMoney = in.chips(),
            .money = in.int64()};
}

// Byte seat, Int call, Int least raise, Int largest raise
TurnOffer readTurnOffer(Reader& in)
{
    return {.seat = in.byte(), .call = in.int32(), .minRaise = in.int32(), .maxRaise = in.int32()};
}

// Byte index of the last pot, (index + 1) x Int amount
std::vector<poolPot_t> readPots(Reader& in)
{
    int id = 0;
    return in.list(in.byte() + 1, [&id](Reader& pot) { return poolPot_t{.id = id++, .money = pot.chips()}; });
}

// Byte pot, Int amount, Byte hands on show, Byte count, count x winner
GamePosResult_S readPotResult(Reader& in)
{
    GamePosResult_S result;
    result.potId = in.byte();
    result.potMoney = in.chips();
    result.showCount = in.byte();
    result.winners = in.list(in.byte(), readWinner);
    result.winnerCount = static_cast<int>(result.winners.size());
    if (result.showCount < kHandsInShowdown) {
        for (GameWinerInfo_S& winner : result.winners)
            winner.cardType = 0;
    }
    return result;
}

// Int user id, Int experience, Int level, Int wins, Int losses, Int score
texasPlayerInfo_t readStatistics(Reader& in)
{
    texasPlayerInfo_t player;
    player.userId = in.int32();
    player.exp = in.int32();
    player.level = in.int32();
    player.winTimes = in.int32();
    player.lostTimes = in.int32();
    player.score = in.int32();
    return player;
}

} // namespace protocol
