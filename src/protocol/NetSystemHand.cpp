/*
 * Carries the messages of a poker hand between the table server and the room scene, from the start
 * through cards, turns and pots to the showdown and the end. The handlers read the fields in wire
 * order and pass them to the room if there is one; the dealer seat and the last turn are kept in
 * g_RoomConfig even without it. Two methods go the other way and send the player's action or the
 * cards to show, but only when ask() agrees.
 */
#include "protocol/NetSystem.h"

#include "popups/PopupNames.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "protocol/TableMessages.h"
#include "support/Log.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"

using namespace protocol;

namespace {

struct HoleCards {
    int seat;
    short card1;
    short card2;
};

// Byte seat, 2 x Short card
HoleCards readHoleCards(Reader& in)
{
    // Braces evaluate from left to right, so the seat is read before the cards. As arguments of an
    // ordinary call the three reads would have no fixed order.
    return {.seat = in.byte(), .card1 = in.int16(), .card2 = in.int16()};
}

} // namespace

// Byte table status, Int hand number, Byte dealer seat, Byte count, count x the fields of readHandStartRow()
void CNetSystem::ProcessBroadcastGameStart(Reader& in)
{
    // Status and hand number serve only the log, yet they must be read to reach the fields behind
    // them.
    const int status = in.byte();
    const int handNumber = in.int32();
    const int dealerSeat = in.byte();
    const std::vector<playerInfo_t> rows = in.list(in.byte(), readHandStartRow);

    support::log::verbose("桌子状态是{}, 第{}局, 发牌的位置是{}, 在玩人数是{}", status, handNumber, dealerSeat,
                          rows.size());
    for (const playerInfo_t& row : rows) {
        support::log::verbose("game start 玩家{}, 当前座位筹码是{}, 当前下注是{}, 资产是{}", row.seatId, row.seatMoney,
                              row.chipinMoney, row.money);
    }

    // Set before the room is told, so that the new dealer seat is in place when
    // OnReceiveGameStart() runs.
    g_RoomConfig.SetDealerSeatID(dealerSeat);
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveGameStart(rows);
}

// Byte seat, 2 x Short card
void CNetSystem::ProcessUserBackCard(Reader& in)
{
    const HoleCards own = readHoleCards(in);
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveBackCard(own.seat, own.card1, own.card2);
}

// 3 x Short card
void CNetSystem::ProcessTableDealFlop(Reader& in)
{
    const short cards[] = {in.int16(), in.int16(), in.int16()};
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveGameDealFlop(cards[0], cards[1], cards[2]);
}

// Short card
void CNetSystem::ProcessTableDealTurn(Reader& in)
{
    // Without a room the card stays unread, which does not disturb later messages, as each has its
    // own Reader.
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveGameDealTurn(in.int16());
}

// Short card
void CNetSystem::ProcessTableDealRiver(Reader& in)
{
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveGameDealRiver(in.int16());
}

// The fields of readTurnOffer()
void CNetSystem::ProcessUserChipIn(Reader& in)
{
    const TurnOffer turn = readTurnOffer(in);
    g_RoomConfig.m_lastTurn = turn;
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveNextUserChipIn(turn.seat, turn.call, turn.minRaise, turn.maxRaise);
}

// False means that ask() declined and nothing was sent. The seat is not part of the message.
bool CNetSystem::HandleUserRequireChipIn(unsigned char /*seat*/, PlayerAction action, int amount)
{
    if (!ask(Command::Act))
        return false;
    Request(Command::Act).byte(static_cast<int>(action)).int32(amount).sendToTable();
    return true;
}

// The fields of readAction(). Despite the name, it comes for every player.
void CNetSystem::ProcessUserSelfChipIn(Reader& in)
{
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveChipInAction(readAction(in));
}

// Byte round code, the fields of readPots()
void CNetSystem::ProcessFinalRound(Reader& in)
{
    // Read in a statement of its own, because two arguments of one call could be read in either
    // order and the pots come after the code.
    const int code = in.byte();
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveRoundOver(code, readPots(in));
}

// Byte count, count x (Byte seat, 2 x Short card)
void CNetSystem::ProcessUserShowCard(Reader& in)
{
    CGameRoom* room = controller().GetRoomScene();
    const std::vector<HoleCards> hands = in.list(in.byte(), readHoleCards);
    if (!room || hands.empty())
        return;
    for (const HoleCards& hand : hands)
        room->OnReceiveShowPreflop(hand.seat, hand.card1, hand.card2, true);
    // Comes once, after the room has been given all the hands; a message without hands never gets
    // here.
    room->onCMDShowPreFlop();
}

// The fields of readPotResult()
void CNetSystem::ProcessGameResult(Reader& in)
{
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveGameResult(readPotResult(in));
}

// No fields
void CNetSystem::ProcessTexasGameOver(Reader&)
{
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnReceiveGameOver();
}

bool CNetSystem::RequireShowUserCard(int card1, int card2)
{
    if (!ask(Command::ShowCards))
        return false;
    Request(Command::ShowCards).int16(card1).int16(card2).sendToTable();
    return true;
}

// Byte seat, Byte count of 1 or 2, count x Short card
void CNetSystem::ProcessUserManualShowCard(Reader& in)
{
    CGameRoom* room = controller().GetRoomScene();
    const int seat = in.byte();
    const int count = in.byte();
    if (!room || (count != 1 && count != 2))
        return;
    // A single card goes into the second place, with 0 in the first: count 1 with card 20 gives
    // (0, 20), while count 2 with cards 20 and 33 gives (20, 33). The first card needs its own
    // statement to be read before the second.
    const short card1 = count == 2 ? in.int16() : short{0};
    room->OnReceiveShowPreflop(seat, card1, in.int16(), false);
    room->onCMDShowCard(seat);
    room->HideShowCardButton();
    RemovePopuUpViewIm(popupName::kShowCards);
}
