/*
 * Turns the table's seating messages into calls on the open room scene and updates of the shared
 * g_RoomConfig, and sends the player's requests to sit and to stand. The settings message picks
 * the money mode and starts the speed probe, while a snapshot rebuilds pots, players, turn and
 * board. Fields are read in the order they arrive, and room calls are skipped when no room scene
 * is open.
 */
#include "protocol/NetSystem.h"

#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "protocol/TableMessages.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"

using namespace protocol;

namespace {

const char* sitRefusalText(int code)
{
    switch (code) {
    case 1: return "str_room_sit_failed_message3";
    case 2: return "str_room_sit_failed_message2";
    case 3: return "str_room_sit_failed_message5";
    case 4: return "str_room_sit_failed_message4";
    case 6: return "str_room_money_less2";
    case 7: return "str_room_cannot_seat";
    // Code 5 has no case of its own, so it gets this general text, as do 0 and unknown numbers.
    default: return "str_room_login_failed_messagex";
    }
}

// The checks add up instead of excluding each other: four cards show the flop and then the turn,
// five add the river, and fewer than three show nothing.
void showBoard(CGameRoom& room, const std::vector<std::int16_t>& board)
{
    if (board.size() >= 3)
        room.OnCMDShowPublicCardFlop(board[0], board[1], board[2]);
    if (board.size() >= 4)
        room.OnCMDShowPublicCardTurn(board[3]);
    if (board.size() >= 5)
        room.OnCMDShowPublicCardRiver(board[4]);
}

} // namespace

// Int small blind, Int least buy-in, Int largest buy-in, String name, Int turn seconds, Byte table size, Int room type
void CNetSystem::ProcessTexasTableBaseInfo(Reader& in)
{
    // Only a table that has taken the login tells its settings.
    stopWatchingTableLogin();
    TableInfo_S table;
    table.smallBlind = in.int32();
    table.minBuyIn = in.int32();
    table.maxBuyIn = in.int32();
    table.name = in.string();
    table.turnSeconds = in.int32();
    g_RoomConfig.m_tableInfo = table;
    // Size and room type come last in the message, so they are read after the fields of the table,
    // and in this order.
    g_RoomConfig.SetMaxPlayer(in.byte());
    g_RoomConfig.m_roomType = static_cast<RoomType>(in.int32());

    // The money mode is settled before the room hears of the table.
    if (g_RoomConfig.m_roomType == RoomType::Diamonds)
        g_RoomConfig.beginDiamondMoney();
    else
        g_RoomConfig.endDiamondMoney();

    if (CGameRoom* room = controller().GetRoomScene()) {
        room->OnReceiveTableBaseInfo(table);
        room->InitPlayerServerID();
        StartTestNetSpeed();
    }
}

// The fields of readSnapshot()
void CNetSystem::ProcessTableDetailInfo(Reader& in)
{
    CGameRoom* room = controller().GetRoomScene();
    if (!room)
        return;
    const TableSnapshot table = readSnapshot(in);

    room->OnCMDResetPool(table.pots);
    g_RoomConfig.SetGameStatus(table.phase);
    g_RoomConfig.SetDealerSeatID(table.dealerSeat);
    // The player's own seat takes a different path from the others, so his data update him instead
    // of logging in another user.
    for (const gameUserInfo& player : table.players) {
        if (room->IsMySelf(player.seatId))
            room->OnReceiveUpdateMyselfData(player);
        else
            room->OnReceiveUserLogin(player);
    }
    const TableSnapshot::Turn& turn = table.turn;
    g_RoomConfig.m_lastTurn = {
        .seat = turn.seat, .call = turn.call, .minRaise = turn.minRaise, .maxRaise = turn.maxRaise};
    room->OnReceiveNextUserChipInReconnect(turn.seat, turn.call, turn.minRaise, turn.maxRaise, turn.secondsLeft);
    showBoard(*room, table.board);

    room->UpdateGameStateText();
    room->recoverPools();
    room->UpdatePlayerSeat();
    // The range check relies on the order of the TablePhase enumerators, with both ends included.
    if (table.phase >= TablePhase::Preflop && table.phase <= TablePhase::River)
        room->UpdateUserCardTip();
    room->RemovePopuFuzzy();
    // From here on ProcessUserSitSuccess passes true as the second argument of OnReceiveSitdown.
    g_RoomConfig.SetIsFirstEnterRoom(false);
}

// Byte phase, Byte seat, Int user id, Byte in the hand, Short state, 2 x Short hole card
void CNetSystem::ProcessTexasReconnect(Reader& in)
{
    CGameRoom* room = controller().GetRoomScene();
    if (!room)
        return;
    g_RoomConfig.SetGameStatus(static_cast<TablePhase>(in.byte()));
    icSVar seat;
    seat["SeatID"] = in.byte();
    seat["Uid"] = in.int32();
    seat["IsPlaying"] = in.byte();
    seat["PlayState"] = in.int16();
    seat["CardValue1"] = in.int16();
    seat["CardValue2"] = in.int16();
    room->OnUserReconnected(seat);
}

bool CNetSystem::UserRequireSitDown(unsigned char seat, int buyIn)
{
    // When the request is not accepted, nothing is sent and the caller gets false.
    if (!ask(Command::SitDown))
        return false;
    Request(Command::SitDown).byte(seat).int32(buyIn).sendToTable();
    return true;
}

// Byte seat, String name, Int stack, Short phase
void CNetSystem::ProcessUserSitSuccess(Reader& in)
{
    icSVar seat;
    seat["SeatID"] = in.byte();
    seat["Name"] = in.string();
    seat["Money"] = in.chips();
    // The phase is a Short here but a Byte in ProcessTexasReconnect, and it is stored even when no
    // room is open.
    g_RoomConfig.SetGameStatus(static_cast<TablePhase>(in.int16()));
    if (CGameRoom* room = controller().GetRoomScene()) {
        room->OnReceiveSitdown(seat, !g_RoomConfig.GetIsFirstEnterRoom());
        room->UpdatePlayerSeat();
    }
}

// Int code
void CNetSystem::ProcessUserSitError(Reader& in)
{
    // A refusal clears the remembered buy-in and marks the player as standing before the tip
    // shows.
    g_RoomConfig.SetLastBuyIn(0);
    g_RoomConfig.SetTexasStatus(UserStatus_t::StoodUp);
    showTip(sitRefusalText(in.int32()));
}

// The fields of readSeatedPlayer()
void CNetSystem::ProcessBoradcastUserSitDown(Reader& in)
{
    if (CGameRoom* room = controller().GetRoomScene()) {
        room->OnReceiveUserLogin(readSeatedPlayer(in));
        room->UpdatePlayerSeat();
    }
}

// Unlike sitting down, this does not go through ask(), so each call sends a request.
void CNetSystem::UserRequireStandUp()
{
    Request(Command::StandUp).sendToTable();
}

// Byte seat, String name, Int64 money
void CNetSystem::ProcessUserStandUp(Reader& in)
{
    // Seat and name are read into locals first because C++ leaves the order of evaluating call
    // arguments open, and the money follows them in the message.
    const int seat = in.byte();
    const std::string name = in.string();
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveStandUp(seat, in.int64(), name);
}

// Int, String; neither is used
void CNetSystem::ProcessUserLogOut(Reader&)
{
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnUserLeaveRoom();
}
