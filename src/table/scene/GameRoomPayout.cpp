/*
 * Pays out the pots in two stages: the numbers are booked when the result arrives, and the screen
 * follows when the queued animation runs. OnReceiveGameResult moves the active hands to showdown,
 * and onCMDAssignPools updates stacks and queues one payout per result. That payout calls back
 * into the room: showWinCard marks and names the winning hands, onStartAssignCallBack announces
 * the pot, and onAssignCallBack updates the shown stacks and the total. Because booking runs ahead
 * of the animation, the callbacks work from the winner records saved with each payout.
 */
#include "table/scene/GameRoomParts.h"

#include "table/cards/PokerCard.h"
#include "table/cards/PublicCardManager.h"
#include "table/cards/WinCardType.h"
#include "table/seats/Counter.h"
#include "ui/widgets/CoinNode.h"

using namespace engine;

namespace {

/// The tint of the cards that are no part of the winning hand.
constexpr Rgb kLosingTint{172, 172, 172};
constexpr int kBannerZ = 101;

bool IsWinCard(short card, const GameWinerInfo_S& winner)
{
    // The winning hand is matched by card value, and the check for a positive card keeps an
    // undealt card from matching an unused slot of the record.
    const std::array hand{winner.winCard1, winner.winCard2, winner.winCard3, winner.winCard4, winner.winCard5};
    return card > 0 && std::ranges::count(hand, card) > 0;
}

/// A seat has no face-up cards before its first showdown.
void markCard(CPokerCard* card, bool wins)
{
    if (!card)
        return;
    if (wins)
        card->showWin();
    else
        card->hideWin();
    card->setColor(wins ? kWhite : kLosingTint);
}

/// Gives the winner his new stack, and notes in his record what it has gained.
void processMarkPots(CPlayer& player, GameWinerInfo_S& winner)
{
    CGameData& hand = *player.GetGameData();
    // The gain must be taken before the old mark is overwritten. With 500 before and 800 now it is
    // 300, and the next pot is then measured from 800.
    winner.winMoney = winner.seatMoney - hand.getBeforeWinMoney();
    hand.setSeatMoney(winner.seatMoney);
    hand.setBeforeWinMoney(winner.seatMoney);
    hand.setChipinBtnState(ButtonSet::None);
    hand.setState(winnerState(winner.cardType));
    player.m_winerInfo = winner;
}

const char* awardText(int potCount, int potNumber, bool shared)
{
    // Later pots have their own texts, while the first differs only by whether it is shared or one
    // of several. Of three pots with one winner each, the first gives info_3 and the second
    // info_5.
    if (potCount > 1 && potNumber > 1)
        return shared ? "str_poolwin_info_4" : "str_poolwin_info_5";
    if (shared)
        return "str_poolwin_info_2";
    return potCount > 1 ? "str_poolwin_info_3" : "str_poolwin_info_1";
}

/// How far a gain rises from its seat. At the top of a wide screen there is no room for that, so there it sinks.
int gainRise(int place, bool isOwn, bool afterShowdown)
{
    const float scale = g_RoomConfig.m_seatScale[place];
    // After a showdown the own gain ignores the seat scale: it rises 118, while another seat at
    // scale 0.5 gets 59. If that seat sinks instead, the result is -12 - 59 = -71.
    const float rise = afterShowdown ? 118 * (isOwn ? 1 : scale) : (isOwn ? 98 : 88) * scale;
    const bool sinks = (place == 1 || place == kPlaceCount) && !g_display.aspectBelow1_4;
    return static_cast<int>(sinks ? -12 - rise : rise);
}

} // namespace

void CGameRoom::OnReceiveGameResult(const GamePosResult_S& result)
{
    for (CPlayer* player : players | std::views::values) {
        CGameData& hand = *player->GetGameData();
        // The range test relies on the order of the HandState values. It runs before the pots are
        // booked, because processMarkPots then gives the winners a state of their own.
        if (hand.getState() > HandState::Waiting && hand.getState() <= HandState::AllIn)
            hand.setState(HandState::AtShowdown);
    }
    onCMDAssignPools(result);
}

/// Books the pot at once, and queues its flight to the winners.
void CGameRoom::onCMDAssignPools(const GamePosResult_S& result)
{
    std::vector<CPlayer*> seats;
    Winners winners;
    // Each winner is copied because processMarkPots writes the gain into the record, and that
    // filled copy is what the payout keeps.
    for (GameWinerInfo_S winner : result.winners) {
        CPlayer* const player = GetPlayerLogic(winner.seatId);
        if (!player)
            continue;
        processMarkPots(*player, winner);
        // The share is counted over all winners in the result, so one whose seat is not found
        // still takes up his part.
        player->GetUserData()->AddMoney(result.potMoney / std::ssize(result.winners));
        seats.push_back(player);
        winners.push_back(winner);
    }
    // A lone winner with hand type 0 has no hand to name. The flag has to be settled here, since
    // the payout below copies it as afterRiver.
    if (winners.size() == 1 && winners[0].cardType == 0)
        flow.isShowdownBoard = false;

    // A pot beyond the widgets is paid from the place of the last one.
    const PotWidgets* const own = potWidgetsOf(result.potId);
    const PotWidgets& pot = own ? *own : potWidgets.back();
    // The payout owns its seats and records from here on, so later results can change the players'
    // data without altering what this one shows.
    animationMgr->addAnim(CAssignChipPoolsAnim::Payout{
        .afterRiver = flow.isShowdownBoard,
        .stack = pot.chips,
        .label = pot.label,
        .plate = pot.plate,
        .amount = result.potMoney,
        .potNumber = result.potId + 1,
        .winners = std::move(seats),
        .records = std::move(winners),
        .showWinningCards = std::bind_front(&CGameRoom::showWinCard, this),
        .onStart = [this](int potNumber, int, const Winners& records) { onStartAssignCallBack(potNumber, records); },
        .onEnd = std::bind_front(&CGameRoom::onAssignCallBack, this),
    });
}

/// Whether a hand was named that had not been yet, which the payout then waits for.
bool CGameRoom::showWinCard(const Winners& winners)
{
    for (CPlayer* player : players | std::views::values)
        player->RemoveAllInAnim();
    // Cards lit for an earlier pot must go dull before the winners of this one are marked.
    grayAllUserCard();
    myView->SetColorSelfCard(room::kFoldedTint);

    bool named = false;
    // The |= keeps calling for every winner, where a short-circuiting || would leave those after
    // the first named hand unmarked.
    for (const GameWinerInfo_S& winner : winners)
        named |= showWinCardAssign(winner, &winner == &winners.front(), winners.size() > 1);
    if (named)
        playSound(Sound::Victory);
    return named;
}

bool CGameRoom::showWinCardAssign(const GameWinerInfo_S& winner, bool first, bool shared)
{
    CPlayer* const player = GetPlayerLogic(winner.seatId);
    if (!player || player->GetTexasStatus() == SeatStatus::Empty)
        return false;
    // This stands before the test of the hand type, so the player is also celebrated when he wins
    // without a hand to name.
    if (player == myPlayer)
        AddMySelfCardTypeEffect(1);
    if (winner.cardType == 0)
        return false;

    // The own cards move to the seat before marking, because markCard passes over seat cards that
    // do not exist yet.
    if (player == myPlayer && !player->GetGameData()->isCardShow()) {
        putOwnCardsAway();
        player->showProFlop(false, false);
    }
    markWinningCards(*player, winner);

    if (first) {
        if (!winCardTypeBanner) {
            winCardTypeBanner = CWinCardType::create();
            boardLayer->addChild(winCardTypeBanner, kBannerZ);
        }
        winCardTypeBanner->ShowCardType(winner);
    }
    // A sole winner is named once, so taking a second pot alone adds no new text and no wait. In a
    // shared pot he is named again, beside the others.
    if (std::exchange(player->m_winTypeShown, true) && !shared)
        return false;
    player->ShowWinTypeFont(winner.cardType);
    return true;
}

void CGameRoom::markWinningCards(CPlayer& player, const GameWinerInfo_S& winner)
{
    for (const int index : room::kBoardIndices) {
        const bool wins = IsWinCard(GetPubCard(index), winner);
        // The old light goes first, so a card that won an earlier pot but has no part in this hand
        // does not stay lit.
        publicCardManager->HideWin(index);
        publicCardManager->SetComColor(index, wins ? kWhite : kLosingTint);
        if (wins) {
            publicCardManager->ShowWin(index);
            publicCardManager->FloatIt(index);
        }
    }
    markCard(player.GetPokerCard(1), IsWinCard(player.GetGameData()->GetBackCard1(), winner));
    markCard(player.GetPokerCard(2), IsWinCard(player.GetGameData()->GetBackCard2(), winner));
}

void CGameRoom::grayAllUserCard()
{
    for (CPlayer* player : players | std::views::values)
        for (const int which : {1, 2})
            markCard(player->GetPokerCard(which), false);
}

void CGameRoom::onStartAssignCallBack(int potNumber, const Winners& winners)
{
    const std::string text = LocalizedIt(awardText(GetPoolCount(), potNumber, winners.size() > 1));
    for (const GameWinerInfo_S& winner : winners) {
        CPlayer* const player = GetPlayerLogic(winner.seatId);
        if (!player || player->GetTexasStatus() == SeatStatus::Empty)
            continue;
        player->PlayWinAnim();
        player->AddAssignPoolInfo(text);
    }
}

void CGameRoom::onAssignCallBack(int potNumber, int amount, const Winners& winners)
{
    // showGainAt reads this flag below, so clearing it first gives the gain the shorter rise used
    // without a showdown.
    if (!flow.showdownRequested)
        flow.isShowdownBoard = false;
    // Pot numbers count from 1 and pot ids from 0.
    if (const PotWidgets* const pot = potWidgetsOf(potNumber - 1))
        pot->plate->setVisible(false);

    for (const GameWinerInfo_S& winner : winners) {
        CPlayer* const player = GetPlayerLogic(winner.seatId);
        if (!player)
            continue;
        // Between the result and this moment he may have tipped the dealer, or bought more chips.
        const bool isLastPot = potNumber >= GetPoolCount();
        // The game data already includes every pot booked so far. An earlier pot therefore shows
        // the stack from its own record, and the seat climbs pot by pot instead of jumping to the
        // end.
        showStack(*player, isLastPot ? player->GetGameData()->getSeatMoney() : winner.seatMoney);
        showGainAt(*player, static_cast<int>(amount / std::ssize(winners)));
    }
    showTotalPoolAnim(totalPool - amount);
}

void CGameRoom::showGainAt(const CPlayer& player, int gain)
{
    const int place = player.GetPhyID();
    CCoinNode* const number = CCoinNode::create();
    number->setName("PotGain");
    number->LoadNumRoomTexas();
    number->setNumberRoomTexas("+" + wtoformatNumber_image(gain), 1.2f);
    // Half the width is taken off to centre the number on the seat, which works only once its text
    // is set.
    number->setPosition(g_RoomConfig.m_seatPos[place] - Vec2{number->GetSize().width / 2, 0});
    upperLayer->addChild(number, room::kEffectZ);
    number->PlayAnim(gainRise(place, &player == myPlayer, flow.isShowdownBoard));
}
