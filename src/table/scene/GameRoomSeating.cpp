/*
 * Seats players, restores them after a login or reconnection, and clears their seats when they
 * leave. The local player goes through OnReceiveSitdown, which handles both a new seat and a
 * top-up; others come through OnReceiveUserLogin. Both logins and updates of the own record use
 * restoreSeat to rebuild what was done in the running hand. When the local player sits down, the
 * seats may turn around him: MoveAndSeat puts the animation queue to sleep, and EndSeatMove
 * catches up on what was held back and wakes it.
 */
#include "table/scene/GameRoomParts.h"

#include "protocol/NetSystem.h"
#include "support/SVar.h"

namespace {

void describe(CUserData& record, const gameUserInfo& user)
{
    record.SetID(user.userId);
    record.setNickName(user.nickName);
    record.SetMoney(user.money);
    record.setHeaderID(user.headerId);
    record.setLevel(user.level);
    record.setWinTimes(user.winTimes);
    record.setLostTimes(user.lostTimes);
    record.setExp(user.exp);
    record.SetHeadUrl(user.headUrl);
}

void giveStack(CPlayer& player, int stack)
{
    // Both values move together because the payout measures a gain from the second. After a top-up
    // from 500 to 800, a win that ends at 1000 then counts as 200 and not 500.
    player.GetGameData()->setSeatMoney(stack);
    player.GetGameData()->setBeforeWinMoney(stack);
}

void waitForNextHand(CPlayer& player)
{
    player.SetTexasStatus(SeatStatus::Waiting);
    player.GetGameData()->setState(HandState::Waiting);
    player.UserWaitNext();
}

} // namespace

bool CGameRoom::requestSitDown(int seat, int buyIn)
{
    // The buy-in is remembered only once the request is accepted, and OnReceiveSitdown sets it
    // back to 0 when the chips arrive.
    if (!CNetSystem::instance()->UserRequireSitDown(static_cast<unsigned char>(seat), buyIn))
        return false;
    g_RoomConfig.SetLastBuyIn(buyIn);
    return true;
}

void CGameRoom::OnReceiveSitdown(const icSVar& info, bool animate)
{
    CPlayer* const player = GetPlayerLogic(info["SeatID"].ToInt());
    if (!player)
        return;
    // A top-up is answered like a sit-down, but must leave alone what the last hand still shows.
    const bool isTopUp = player == myPlayer;
    // The comparison above has to be made before this call, since takeOwnSeat makes this player
    // myPlayer and every sit-down would then look like a top-up.
    if (!isTopUp)
        takeOwnSeat(*player, info);
    giveStack(*player, info["Money"].ToInt());
    showStack(*player, info["Money"].ToInt());
    // The chips have come, and the player may ask for more.
    g_RoomConfig.SetLastBuyIn(0);
    if (isTopUp)
        return;

    const int ownPlace = player->GetPhyID();
    if (animate)
        return MoveAndSeat(ownPlace);
    // Without animation all seats are set directly around the own place, so there is no move to
    // wait for.
    for (CPlayer* each : players | std::views::values)
        each->SetSeatNewPos(ownPlace);
    ShowUserPointer();
}

void CGameRoom::takeOwnSeat(CPlayer& player, const icSVar& info)
{
    g_RoomConfig.SetIsFirstEnterRoom(false);
    g_RoomConfig.m_isSeated = true;
    g_RoomConfig.SetTexasStatus(UserStatus_t::Waiting);
    flow.standUpRequested = false;

    player.setVisible(true);
    player.SetMyselfData(true);
    setMyPlayer(&player);
    // The name is optional in the message, and without it the record keeps the one it has.
    if (info.Find("Name"))
        player.GetUserData()->setNickName(info["Name"].ToString());
    player.SitDownMyself();
    waitForNextHand(player);
    ShowHideChangeRoomBtn();

    // Once the player is seated, the empty seats turn into invitations. OnReceiveStandUp turns
    // them back.
    for (CPlayer* other : players | std::views::values)
        if (other->GetTexasStatus() == SeatStatus::Empty)
            other->InvateFriend();
}

void CGameRoom::OnUserReconnected(const icSVar& info)
{
    // No animation here, because the cards and seats below are restored at once and must find
    // their final places. An unknown seat leaves myPlayer null, which ends the restoring.
    OnReceiveSitdown(info, false);
    if (!myPlayer)
        return;
    setOwnCards(static_cast<short>(info["CardValue1"].ToInt()), static_cast<short>(info["CardValue2"].ToInt()));
    ShowUserBackCard();
    UpdatePlayerSeat();
    askForTreasureBox();
}

void CGameRoom::OnReceiveUserLogin(const gameUserInfo& user)
{
    CPlayer* const player = GetPlayerLogic(user.seatId);
    // The player's own login is skipped by user id as well, which also catches it before he has a
    // seat.
    if (!player || player == myPlayer || user.userId == g_MyUserData->GetID())
        return;
    describe(*player->GetUserData(), user);
    giveStack(*player, user.seatMoney);
    player->SitDown();
    restoreSeat(*player, user);
    // The card marks go by place on screen, so none are put up while the seats are still moving.
    if (player->GetTexasStatus() == SeatStatus::Playing && !isSeatMoving)
        showHandCardIndex(player->GetPhyID());
    ShowHideChangeRoomBtn();
    refreshPlayerCard();
}

void CGameRoom::OnReceiveUpdateMyselfData(const gameUserInfo& user)
{
    if (!myPlayer)
        return;
    g_RoomConfig.SetTexasStatus(user.isPlaying ? UserStatus_t::Playing : UserStatus_t::Waiting);
    describe(*myPlayer->GetUserData(), user);
    giveStack(*myPlayer, user.seatMoney);
    // This resets the hand state and rebuilds it from the record, so it must come before the test
    // for a folded hand.
    restoreSeat(*myPlayer, user);
    showStack(*myPlayer, user.seatMoney);
    if (myPlayer->GetGameData()->getState() == HandState::Folded) {
        ShowCardButton();
        myView->SetColorSelfCard(room::kFoldedTint);
    }
}

/// Shows what the player has done in the running hand.
void CGameRoom::restoreSeat(CPlayer& player, const gameUserInfo& user)
{
    const bool hasFolded = user.state == PlayerAction::Fold;
    player.setVisible(true);
    player.GetGameData()->SetIsPlaying(user.isPlaying);
    // The state starts from Waiting, so nothing of an earlier hand is left when the recorded
    // action is applied below.
    player.GetGameData()->setState(HandState::Waiting);
    if (user.isPlaying)
        player.SetTexasStatus(hasFolded ? SeatStatus::Folded : SeatStatus::Playing);
    else
        waitForNextHand(player);

    player.GetGameData()->setChipinMoney(user.chipinMoney);
    // A bet of zero is stored but puts no chips in front of the seat.
    if (user.chipinMoney > 0)
        player.UserHavedChipIn(user.chipinMoney);
    player.UpdateUserStateImg(user.state);
    if (hasFolded)
        player.SeatFoldAnim(false);
}

void CGameRoom::requestStandUp()
{
    flow.standUpRequested = true;
    CNetSystem::instance()->UserRequireStandUp();
}

void CGameRoom::OnReceiveStandUp(int seat, std::int64_t money, const std::string& /*name*/)
{
    CPlayer* const player = GetPlayerLogic(seat);
    if (!player)
        return;
    // The place, turn and shown cards are cleared while the seat still counts as taken, before its
    // status changes.
    clearHandCardIndex(player->GetPhyID());
    endTurnOf(*player);
    clearShownHand(*player);
    player->SetTexasStatus(SeatStatus::Empty);
    player->GetUserData()->SetMoney(money);

    // leaveOwnSeat sets myPlayer to null, so the choice between the own seat and another must be
    // made first.
    if (player == myPlayer) {
        player->SetMyselfData(false);
        leaveOwnSeat();
        g_RoomConfig.SetTexasStatus(UserStatus_t::StoodUp);
        // The seat just left is already marked Empty, so this loop returns it to the open seats
        // with the others.
        for (CPlayer* each : players | std::views::values)
            if (each->GetTexasStatus() == SeatStatus::Empty)
                each->StandUp();
    } else if (myPlayer) {
        player->InvateFriend();
    } else {
        player->StandUp();
    }
    UpdatePlayerSeat();
    ShowHideChangeRoomBtn();
    refreshPlayerCard();
}

/// Takes away all that only a seated player has.
void CGameRoom::leaveOwnSeat()
{
    dropPreAction();
    setMyPlayer(nullptr);
    // The next time the player sits down, the pointer is played once more.
    showPointer = true;
    g_RoomConfig.forgetOwnSeat();
    g_RoomConfig.SetLastBuyIn(0);
    g_RoomConfig.m_autoShowCard = ShowCardChoice::None;

    myView->clearHandCard();
    HideUserSendCard();
    hideActionControls();
    ShowCardBtnTimer();
    HideBaoXiangBtn();
    // The server ignores a tip from a seat that it has freed: a tip unanswered now never will be.
    showTipButton();
}

void CGameRoom::ShowUserPointer()
{
    // The order of the test matters: without a seated player the flag is left alone, and the
    // pointer stays due.
    if (myPlayer && std::exchange(showPointer, false))
        myPlayer->PlayPointerAnim();
}

void CGameRoom::MoveAndSeat(int ownPlace)
{
    isSeatMoving = true;
    dealerButton->setVisible(false);
    // The queue sleeps until EndSeatMove, so no queued animation aims at a seat that is on its
    // way.
    animationMgr->sleep();
    ClearLight();

    // The seats have different ways to go, and the last to arrive ends the move.
    const auto underWay = std::make_shared<std::size_t>(players.size());
    for (CPlayer* player : players | std::views::values) {
        // Each callback shares the counter, which therefore outlives this function. It starts at
        // the full number of seats, so with nine players the ninth arrival ends the move, even if
        // some seats report back at once.
        player->SetUpCallBack([this, underWay] {
            if (--*underWay == 0)
                EndSeatMove();
        });
        player->MoveAndSeat(ownPlace);
    }
}

void CGameRoom::EndSeatMove()
{
    isSeatMoving = false;
    // Player information held back during the move is brought up to date now that the places are
    // final.
    if (isDelayDealCardAnim)
        updatePlayerInfo();
    // Cards on their way show the turn, light and countdown together, once they have arrived.
    if (flow.isDealing || flow.isOpeningBoard)
        isDelayWaitingAnim = false;
    else if (isDelayWaitingAnim)
        onCMDStartChipin(chipInId);
    else
        updateChipinLight(GetPhyID(chipInId));
    // The dealer button was hidden for the move and is placed anew. The queue wakes last, so what
    // waits in it starts from the settled seats.
    MoveBankerIcon();
    UpdatePlayerSeat();
    animationMgr->awaken();
}
