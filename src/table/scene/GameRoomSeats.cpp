/*
 * Creates a player for each place, numbers the used places with the server's seats, and finds
 * players by seat, place or user id. These searches go through findSeat() over the one map
 * `players`, where server seat 0 marks a place that the table's size leaves out. _initAllPlayers()
 * has to fill the map before InitPlayerServerID() can number it. A stack change finds its player
 * by seat, stores the amount and then refreshes what shows it.
 */
#include "table/scene/GameRoomParts.h"

#include "popups/room/RoomMenu.h"
#include "popups/room/RoomPlayerInfo.h"

namespace {

bool isUsed(const CPlayer* player)
{
    return player->GetServerSeatID() != 0;
}

bool isFree(const CPlayer* player)
{
    return isUsed(player) && player->GetTexasStatus() == SeatStatus::Empty;
}

/// Seats that the table's size does not use are passed over: once the seats have turned, they share places with others.
template <class Predicate>
CPlayer* findSeat(const std::map<int, CPlayer*>& players, Predicate fits)
{
    for (CPlayer* player : players | std::views::values)
        if (isUsed(player) && fits(player))
            return player;
    return nullptr;
}

} // namespace

void CGameRoom::_initAllPlayers()
{
    for (const int place : room::kPlaces) {
        CPlayer* const player = CPlayer::create(place);
        player->InitChipCounter(this);
        addChild(player, 1);
        // The key stays the place of creation, while GetPhyID() can change as the seats turn, so a
        // search by place compares GetPhyID() and does not index the map.
        players[place] = player;
    }
}

void CGameRoom::InitPlayerServerID()
{
    int nextSeat = 1;
    for (const auto& [place, player] : players) {
        player->SetMyselfData(false);
        player->GetUserData()->SetID(0);
        player->GetUserData()->setSeatId(place);
        player->SetTexasStatus(SeatStatus::Empty);
        player->StandUp();

        const bool used = CRoomConfig::isValidSeatId(g_RoomConfig.GetMaxPlayer(), place);
        player->setVisible(used);
        // The map runs in ascending places, so seats are handed out without gaps: were only places
        // 2, 5 and 8 used, they would become seats 1, 2 and 3.
        player->SetServerSeatID(used ? nextSeat++ : 0);
    }
}

void CGameRoom::setMyPlayer(CPlayer* player)
{
    myPlayer = player;
    g_RoomConfig.m_ownSeat = player ? player->GetServerSeatID() : 0;
    buyInBtn->setVisible(player != nullptr);
    if (roomMenu)
        roomMenu->SetPlayer(player);
}

CPlayer* CGameRoom::GetPlayerLogic(int seat) const
{
    // Seat 0 finds nobody, as findSeat() skips the players that carry it.
    return findSeat(players, [=](CPlayer* player) { return player->GetServerSeatID() == seat; });
}

CPlayer* CGameRoom::GetPlayerPhy(int place) const
{
    return findSeat(players, [=](CPlayer* player) { return player->GetPhyID() == place; });
}

int CGameRoom::GetPhyID(int seat) const
{
    const CPlayer* const player = GetPlayerLogic(seat);
    return player ? player->GetPhyID() : 0;
}

int CGameRoom::_converUserToSeat(int userId) const
{
    // The result is a place, not a server seat, and 0 means nobody. Free seats are left out
    // because InitPlayerServerID() gives them user id 0, which a search for user 0 would otherwise
    // match.
    const CPlayer* const seated =
        findSeat(players, [=](CPlayer* player) { return !isFree(player) && player->GetUserData()->GetID() == userId; });
    return seated ? seated->GetPhyID() : 0;
}

bool CGameRoom::IsMySelf(int seat) const
{
    return myPlayer && myPlayer->GetServerSeatID() == seat;
}

void CGameRoom::UpdatePlayerSeat()
{
    g_RoomConfig.m_emptySeatShown = false;
    for (CPlayer* player : players | std::views::values) {
        // std::exchange() runs only for a free seat while the local player sits. The first such
        // seat gets the old false and stays visible, later ones get true and are hidden: of free
        // places 3, 6 and 7 only 3 is shown.
        const bool isSpare =
            g_RoomConfig.m_isSeated && isFree(player) && std::exchange(g_RoomConfig.m_emptySeatShown, true);
        player->setVisible(isUsed(player) && !isSpare);
    }
}

void CGameRoom::ShowHideChangeRoomBtn()
{
    if (g_RoomConfig.m_isSeated || findSeat(players, isFree))
        operatePanel->hideChangeRoomBtn();
    else
        operatePanel->showChangeRoomBtn();
}

void CGameRoom::onCMDUpdateUserMoney(int seat, int stack)
{
    CPlayer* const player = GetPlayerLogic(seat);
    if (!player)
        return;
    player->GetGameData()->setSeatMoney(stack);
    showStack(*player, stack);
}

void CGameRoom::OnReceiveStackChange(int seat, int stack)
{
    CPlayer* const player = GetPlayerLogic(seat);
    if (!player)
        return;
    // The money that comes with each action already lacks the bets, so chips that return to a stack during the hand,
    // the part of a bet that nobody called, are money again, and a fee taken from it is gone from both. Between hands
    // the change is a buy-in, which only moves money onto the table.
    if (player->GetTexasStatus() == SeatStatus::Playing && !room::isHandOver())
        moveMoneyWithStack(*player, stack);
    // Has to come after the money has moved, since that step subtracts the stack still stored, and
    // this call overwrites it.
    onCMDUpdateUserMoney(seat, stack);
}

void CGameRoom::moveMoneyWithStack(CPlayer& player, int stack)
{
    // With 500 stored, a stack of 650 adds 150 and one of 480 takes 20 away.
    player.GetUserData()->AddMoney(std::int64_t{stack} - player.GetGameData()->getSeatMoney());
}

void CGameRoom::showStack(CPlayer& player, int stack)
{
    player.updateMoney(stack);
    if (&player == myPlayer)
        myView->UpdateSeatMoney(stack);
    // Money moves with the stack.
    refreshPlayerCard();
}

void CGameRoom::refreshPlayerCard()
{
    if (auto* card = dynamic_cast<CRoomPlayerInfo*>(GetChildFromRoot(CRoomPlayerInfo::kName)))
        card->UpdateMoney();
}

void CGameRoom::UpdatePlayerGameInfo(const texasPlayerInfo_t& info)
{
    CPlayer* const player = GetPlayerPhy(_converUserToSeat(info.userId));
    if (!player)
        return;
    CUserData& user = *player->GetUserData();
    user.setExp(info.exp);
    user.setWinTimes(info.winTimes);
    user.setLostTimes(info.lostTimes);
    user.setUserScore(info.score);
    user.setLevel(info.level);
}
