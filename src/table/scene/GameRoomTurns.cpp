#include "table/scene/GameRoomParts.h"

#include "protocol/NetSystem.h"
#include "table/rules/BettingRules.h"
#include "table/seats/ChipinSlider.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kLightFadeSeconds = 0.3f;
constexpr int kLightZ = 90;

} // namespace

void CGameRoom::OnReceiveNextUserChipIn(int seat, int call, int minRaise, int maxRaise)
{
    operatePanel->SetCurChipIn(call);
    chipInId = seat;
    turnCall = call;
    turnRaise = minRaise;
    turnMax = maxRaise;
    stopCountdowns();
    NextUserChipIn();
}

void CGameRoom::OnReceiveNextUserChipInReconnect(int seat, int call, int minRaise, int maxRaise, int secondsLeft)
{
    MoveBankerIcon();
    if (seat == 0)
        return;
    turnElapsed = std::max(static_cast<float>(tableInfo.turnSeconds) - static_cast<float>(secondsLeft), 0.0f);
    OnReceiveNextUserChipIn(seat, call, minRaise, maxRaise);
    turnElapsed = 0;
}

/// Shows the stored turn, unless cards are on their way; ShowNextUserTimer() follows when they have arrived.
void CGameRoom::NextUserChipIn()
{
    if (flow.isOpeningBoard || flow.isDealing || isDelayDealCardAnim || !GetPlayerLogic(chipInId))
        return;
    if (IsMySelf(chipInId) && myPlayer->GetTexasStatus() == SeatStatus::Playing)
        UpdateMyTurnInfo();
    onCMDStartChipin(chipInId);
}

void CGameRoom::ShowNextUserTimer()
{
    // A watcher gets no hole cards, so for him the first betting round is still the hand's start.
    if (!room::isHandOver())
        NextUserChipIn();
}

/// Sends the move that the player chose ahead, or else chooses his buttons.
void CGameRoom::UpdateMyTurnInfo()
{
    CGameData& hand = *myPlayer->GetGameData();
    hand.setNeedCall(turnCall);
    hand.setNeedRaise(turnRaise);
    hand.setMaxRaise(turnMax);

    const rules::TurnOffer turn{.call = turnCall,
                                .leastRaise = turnRaise,
                                .largestBet = turnMax,
                                .stack = hand.getSeatMoney(),
                                .bet = hand.getChipinMoney(),
                                .tableMoney = getTableMoney()};
    const auto move = rules::resolvePreAction(hand.getPreState(), operatePanel->shownPreCall(), turn);
    dropPreAction();
    hand.setChipinBtnState(move ? ButtonSet::PreActionSent : rules::chooseButtons(turn));
    if (move)
        requestAction(move->action, move->amount);
}

bool CGameRoom::requestAction(PlayerAction action, int amount)
{
    // A move takes its buttons away, as its answer would, and until that answer a second click sends nothing.
    if (!CNetSystem::instance()->HandleUserRequireChipIn(static_cast<unsigned char>(chipInId), action, amount))
        return false;
    operatePanel->hideChipinButton();
    return true;
}

void CGameRoom::onCMDStartChipin(int seat)
{
    isDelayWaitingAnim = isSeatMoving;
    CPlayer* const player = GetPlayerLogic(seat);
    if (isSeatMoving || !player)
        return;
    updateChipinLight(player->GetPhyID());
    if (player == myPlayer)
        showChipinButton();
    if (tableInfo.turnSeconds > 0)
        player->AddTimerCounter(tableInfo.turnSeconds, turnElapsed);
}

void CGameRoom::showChipinButton()
{
    if (IsMySelf(chipInId))
        operatePanel->ShowOperBtn(myPlayer->GetGameData()->getChipinBtnState(), myPlayer);
}

void CGameRoom::dropPreAction()
{
    operatePanel->resetPreOperateButton();
    if (myPlayer)
        myPlayer->GetGameData()->setPreState(PreAction::None);
}

void CGameRoom::hideActionControls()
{
    operatePanel->hidePreOperateButton();
    operatePanel->hideChipinButton();
    RemovePopuUpViewIm(CChipinSlider::kName);
}

void CGameRoom::updateChipinLight(int place)
{
    if (!rules::isPlace(place))
        return;
    ClearLight();
    Sprite*& light = chipinLights[place];
    if (!light) {
        light = roomLayout().sprite(fmt::format("Light_{}", place), boardLayer);
        light->setZOrder(kLightZ);
    }
    light->stopAllActions();
    light->setOpacity(0);
    light->runAction(act::sequence(act::delay(kLightFadeSeconds), act::fadeIn(kLightFadeSeconds)));
}

void CGameRoom::ClearLight()
{
    for (Sprite* light : chipinLights) {
        if (!light)
            continue;
        light->stopAllActions();
        light->runAction(act::fadeOut(kLightFadeSeconds));
    }
}

/// A turn that is over is forgotten, or every board card of a run-out would bring it back.
void CGameRoom::endTurnOf(CPlayer& player)
{
    player.DelTimerCounter();
    if (player.GetServerSeatID() == chipInId)
        chipInId = 0;
}

void CGameRoom::stopCountdowns()
{
    for (CPlayer* player : players | std::views::values)
        player->DelTimerCounter();
}
