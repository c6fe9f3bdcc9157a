/*
 * Records the community cards, opens them and reveals the hands at the showdown. A dealt street
 * stores its values at once and joins the animation queue, and the callback of the turned card
 * clears the waiting flag and calls for the next player's timer. The flags in flow tie this
 * together: a showdown requested while the river card is still turning is noted and runs when that
 * card is open.
 */
#include "table/scene/GameRoomParts.h"

#include "table/cards/PublicCard.h"
#include "table/cards/PublicCardManager.h"

namespace {

constexpr int kFlopCards = 3;

} // namespace

void CGameRoom::listenToBoard()
{
    publicCardManager->SetTurnCardCallBack([this] { CallBackAfterOpenPublicCard(); });
    publicCardManager->SetTurnCardCallBack(kBoardCardCount, [this] { CallBackAfterOpenPublicCard5(); });
}

// Starts at index 3, the last card of the flop. listenToBoard must run afterwards to hook the
// callbacks up again.
void CGameRoom::ResetPublicCardCallBack()
{
    for (int index = kFlopCards; index <= kBoardCardCount; ++index)
        publicCardManager->GetPublicCard(index)->ResetAllCallBack();
}

void CGameRoom::OnReceiveGameDealFlop(short card1, short card2, short card3)
{
    SetPubCard(1, card1);
    SetPubCard(2, card2);
    SetPubCard(3, card3);
    dealStreet(TablePhase::Flop);
}

void CGameRoom::OnReceiveGameDealTurn(short card)
{
    SetPubCard(4, card);
    dealStreet(TablePhase::Turn);
}

void CGameRoom::OnReceiveGameDealRiver(short card)
{
    SetPubCard(5, card);
    flow.isShowdownBoard = true;
    // Must be set before the street is queued, so that a showdown arriving meanwhile waits for the
    // card.
    flow.isOpeningRiver = true;
    dealStreet(TablePhase::River);
}

void CGameRoom::dealStreet(TablePhase street)
{
    g_RoomConfig.SetGameStatus(street);
    UpdateGameStateText();
    flow.isOpeningBoard = true;
    ClearLight();
    animationMgr->addAnim(street, this);
}

void CGameRoom::OnCMDShowPublicCardFlop(short card1, short card2, short card3)
{
    openPublicCard(1, card1);
    openPublicCard(2, card2);
    openPublicCard(3, card3);
}

void CGameRoom::OnCMDShowPublicCardTurn(short card)
{
    openPublicCard(4, card);
}

void CGameRoom::OnCMDShowPublicCardRiver(short card)
{
    openPublicCard(5, card);
    flow.isShowdownBoard = true;
}

void CGameRoom::openPublicCard(int index, short card)
{
    SetPubCard(index, card);
    publicCardManager->ShowCard(index, card);
    UpdateUserCardTip();
    ClearUserRoundState();
}

void CGameRoom::CallBackAfterOpenPublicCard()
{
    flow.isOpeningBoard = false;
    UpdateUserCardTip();
    ShowNextUserTimer();
}

void CGameRoom::CallBackAfterOpenPublicCard5()
{
    // Must fall first, or onCMDShowPreFlop would put the showdown off again with no callback left
    // to start it.
    flow.isOpeningRiver = false;
    CallBackAfterOpenPublicCard();
    if (flow.showdownRequested && !flow.showdownDone)
        onCMDShowPreFlop();
}

// Stores the cards without turning them. onCMDShowPreFlop later reveals the seats whose showdown
// flag is set.
void CGameRoom::OnReceiveShowPreflop(int seat, short card1, short card2, bool showdown)
{
    CPlayer* const player = GetPlayerLogic(seat);
    if (!player)
        return;
    CGameData& hand = *player->GetGameData();
    hand.setIsCardShow(showdown);
    hand.SetBackCard1(card1);
    hand.SetBackCard2(card2);
}

void CGameRoom::onCMDShowPreFlop()
{
    flow.showdownRequested = true;
    flow.showdownDone = !flow.isOpeningRiver;
    hideActionControls();
    ClearLight();
    if (flow.isOpeningRiver)
        return;

    // The round begins after this seat: with river raiser 4 it is 3, so seat 4 shows first.
    // Without a river raise the seat after the dealer begins.
    const int seatBeforeFirst =
        flow.showDealCardIndex > 0 ? flow.showDealCardIndex - 1 : g_RoomConfig.GetDealerSeatID();
    bool revealed = false;
    for (const int seat : rules::onceRoundAfter(seatBeforeFirst)) {
        CPlayer* const player = GetPlayerLogic(seat);
        if (!player || !player->GetGameData()->isCardShow())
            continue;
        if (player == myPlayer)
            putOwnCardsAway();
        player->HideStateImage();
        player->showProFlop(true, false);
        revealed = true;
    }
    if (revealed)
        playSound(Sound::FlipCard);
}

void CGameRoom::onCMDShowCard(int seat)
{
    CPlayer* const player = GetPlayerLogic(seat);
    if (!player)
        return;
    player->showProFlop(true, true);
    playSound(Sound::FlipCard);
    if (player == myPlayer)
        putOwnCardsAway();
}

/// The seat's own name plate comes back in place of the own card view.
void CGameRoom::putOwnCardsAway()
{
    // clearGameElements calls this for a watcher too, so just the name plate depends on myPlayer.
    myView->clearHandCard();
    if (myPlayer)
        myPlayer->UpdateUserPannel();
}
