/*
 * Applies a player's betting action and the end of a betting round to the table. An action is
 * written to the seat's data first, then the turn ends, the own player's advance buttons are
 * adjusted, and the stack, the action sign and the pool are redrawn last. The end of a round
 * stores the pots, sweeps the bets towards the first pot and takes down the state images after a
 * short delay.
 */
#include "table/scene/GameRoomParts.h"

#include "table/seats/ChipinSlider.h"
#include "table/seats/Counter.h"

namespace {

/// The round-over code that moves no chips.
constexpr int kRoundWithoutSweep = 255;
constexpr float kStateLingerSeconds = 0.48f;

// A call or raise that leaves nothing behind counts as all-in, so a raise with seatMoney 0 gives
// AllIn. A server state that maps to Waiting says nothing new, and the seat keeps the state it
// had.
HandState stateAfter(const actionInfo_t& action, HandState before)
{
    const bool isBet = action.action == PlayerAction::Call || action.action == PlayerAction::Raise;
    if (isBet && action.seatMoney == 0)
        return HandState::AllIn;
    const HandState state = CZelcoMain::CoverServerState(action.action);
    return state == HandState::Waiting ? before : state;
}

bool isOutOfBetting(HandState state)
{
    return state == HandState::Folded || state == HandState::AllIn;
}

} // namespace

void CGameRoom::OnReceiveChipInAction(const actionInfo_t& action)
{
    CPlayer* const player = GetPlayerLogic(action.seatId);
    if (!player)
        return;
    player->GetUserData()->SetMoney(action.money);
    CGameData& hand = *player->GetGameData();
    hand.setChipinMoney(action.chipinMoney);
    hand.setState(stateAfter(action, hand.getState()));

    const bool isRaise = action.action == PlayerAction::Raise;
    lastRaise = isRaise ? action.chipinMoney : 0;
    // A raise with the last board card known is a river raise. Its seat opens the showdown in
    // onCMDShowPreFlop, and a later river raise replaces it.
    if (isRaise && GetPubCard(kBoardCardCount) != kNotDealt)
        flow.showDealCardIndex = action.seatId;

    endTurnOf(*player);
    updatePreActions(*player, action);
    onCMDUserChipinAction(*player, action);
}

void CGameRoom::updatePreActions(const CPlayer& actor, const actionInfo_t& action)
{
    if (&actor == myPlayer) {
        if (action.action == PlayerAction::Fold || action.seatMoney == 0)
            return hideActionControls();
        // His time may have run out with the raise popup open.
        RemovePopuUpViewIm(CChipinSlider::kName);
        return operatePanel->showPreOperateButton(false, 0, myPlayer);
    }

    const bool mayRaise = action.action == PlayerAction::Raise || action.action == PlayerAction::AllIn;
    if (!mayRaise || !mayStillAct())
        return;
    const CGameData& own = *myPlayer->GetGameData();
    // The bet is the round's total, so what is already in is taken off and the stack caps the
    // rest: a raise to 300 against an own bet of 100 and a stack of 150 gives min(200, 150) = 150.
    const int toCall = std::min(action.chipinMoney - own.getChipinMoney(), own.getSeatMoney());
    if (toCall <= operatePanel->shownPreCall())
        return;
    // This choice was made for the lower amount and must not carry over to the higher one.
    if (own.getPreState() == PreAction::CheckOrCallShown)
        dropPreAction();
    operatePanel->showPreOperateButton(true, toCall, myPlayer);
}

bool CGameRoom::mayStillAct() const
{
    // A true result guarantees that myPlayer is set, which the callers above and below rely on.
    if (!myPlayer || myPlayer->GetTexasStatus() != SeatStatus::Playing)
        return false;
    const CGameData& own = *myPlayer->GetGameData();
    return own.getState() != HandState::Waiting && own.getSeatMoney() > 0;
}

void CGameRoom::onCMDUserChipinAction(CPlayer& player, const actionInfo_t& action)
{
    onCMDUpdateUserMoney(action.seatId, action.seatMoney);
    switch (action.action) {
    case PlayerAction::Fold: showFold(player); break;
    case PlayerAction::Check: playSound(Sound::Check); [[fallthrough]];
    case PlayerAction::Call:
    case PlayerAction::Raise:
    case PlayerAction::AllIn: player.showChipinAction(action.action, action.chipinMoney); break;
    default: break;
    }
    showTotalPool(getTableMoney());
}

void CGameRoom::showFold(CPlayer& player)
{
    player.GetGameData()->SetIsPlaying(false);
    player.GetGameData()->setChipinBtnState(ButtonSet::None);
    clearHandCardIndex(player.GetPhyID());
    player.showFold();
    // From here on mayStillAct is false for the own seat, so a later raise brings no advance
    // buttons back.
    player.SetTexasStatus(SeatStatus::Folded);
    if (&player == myPlayer) {
        myView->SetColorSelfCard(room::kFoldedTint);
        ShowCardButton();
    }
}

void CGameRoom::OnReceiveRoundOver(int code, const std::vector<poolPot_t>& pots)
{
    lastRaise = 0;
    operatePanel->SetMaxRoundChips(0);
    pools = pots;
    onCMDRoundOver(code);
}

void CGameRoom::onCMDRoundOver(int code)
{
    // Set before the early return, so the state images go after kRoundWithoutSweep too.
    scheduleOnce("RoundOverTimer", kStateLingerSeconds, [this](float) { ClearUserRoundState(); });
    if (code == kRoundWithoutSweep)
        return;
    if (mayStillAct())
        operatePanel->showPreOperateButton(false, 0, myPlayer);

    std::vector<engine::Node*> bets;
    for (CPlayer* player : players | std::views::values) {
        // The pots hold his bet already. Forgetting it only after the sweep could wipe out one of the next round.
        const bool hasBet = player->GetGameData()->getChipinMoney() > 0;
        player->GetGameData()->setChipinMoney(0);
        CCounter* const bet = player->getCounter();
        // A bet that still waits in the queue has no chips yet, but will have by the time of the sweep.
        if (!hasBet && bet->getChipsMap().empty())
            continue;
        bet->setAmountNoneUpdate(0);
        bets.push_back(bet);
    }
    // With nothing to sweep no animation would report its end, so the closing step runs directly.
    if (bets.empty())
        return onChipsMoveAnimStop();

    animationMgr->addAnim(
        potWidgets[0].chipPos, bets, [this] { clearUserChipinLabel(); }, [this] { onChipsMoveAnimStop(); });
}

void CGameRoom::clearUserChipinLabel()
{
    for (CPlayer* player : players | std::views::values)
        player->clearChipinLabel();
}

// Runs from the timer and also from openPublicCard, so a quick street clears the images early.
// Fold and all-in images stay, since those states last beyond the round.
void CGameRoom::ClearUserRoundState()
{
    for (CPlayer* player : players | std::views::values)
        if (!isOutOfBetting(player->GetGameData()->getState()))
            player->HideStateImage();
}
