/*
 * Carries the table through a hand, from the clearing of the last one to the offers at its end.
 * The start keeps the seat rows, clears the table and marks the listed seats as playing. The deal
 * itself follows at once, or later when seats are still moving, and reads the rows kept at the
 * start. At the end the own player may show his cards and have his stack topped up, using wishes
 * noted during the hand.
 */
#include "table/scene/GameRoomParts.h"

#include "app/UserDefault.h"
#include "popups/room/RoomMenu.h"
#include "protocol/NetSystem.h"
#include "table/cards/PublicCardManager.h"
#include "table/cards/WinCardType.h"
#include "table/rules/Amount.h"
#include "table/rules/Rebuy.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::string_view kShowOfferTimer = "ShowCardBtnTimer";
constexpr float kShowOfferSeconds = 4;

// A setting counts as on just for the stored value 1.
bool isOn(const char* key)
{
    return DrUserDefault::getInstance()->getIntegerForKey(key) == 1;
}

} // namespace

void CGameRoom::OnReceiveTableBaseInfo(const TableInfo_S& table)
{
    tableInfo = table;
    showCaption({});

    // A card that is still turning must not report to a step of the queue that is gone.
    ResetPublicCardCallBack();
    animationMgr->clear();
    // Comes after the reset, which would otherwise remove the new callbacks.
    listenToBoard();

    clearGameElements();
    leaveOwnSeat();
    isDelayDealCardAnim = false;
    dealerButton->setVisible(false);
}

/// Clears the table for a new hand. The seats' hand states stay as the last hand left them.
void CGameRoom::clearGameElements()
{
    // Drops the flags of deal, board and showdown together, with the river raiser and a request to
    // stand up.
    flow = {};
    cardValues.fill(kNotDealt);
    g_RoomConfig.OnGameStart();
    g_RoomConfig.SetLastBuyIn(0);
    g_RoomConfig.m_myCardType = 0;
    if (roomMenu)
        roomMenu->ShowHightCardBG(0);

    chipInId = 0;
    lastRaise = 0;
    stopCountdowns();
    ClearLight();
    dropPreAction();

    stopDeal();
    putOwnCardsAway();
    // The offer of the last hand ends now. Its timer would otherwise close the button and popup
    // during the new hand.
    unschedule(kShowOfferTimer);
    ShowCardBtnTimer();
    publicCardManager->HidePublicCards();
    publicCardManager->RecoverPublicCards();
    if (winCardTypeBanner)
        winCardTypeBanner->Hide();

    pools.clear();
    clearPoolUI();
    for (CPlayer* player : players | std::views::values) {
        clearShownHand(*player);
        player->clearChipinView();
        player->GetGameData()->setChipinMoney(0);
    }
}

void CGameRoom::clearShownHand(CPlayer& player)
{
    player.clearRecoverShowCard();
    player.HideWinTypeFont();
    player.DeleteAssignPoolInfo();
    player.SeatRecoverSize();
    player.m_winTypeShown = false;

    // With the flag off and the cards unset, the next showdown passes over the seat unless its
    // cards are announced anew.
    CGameData& hand = *player.GetGameData();
    hand.setIsCardShow(false);
    hand.SetBackCard1(kNotDealt);
    hand.SetBackCard2(kNotDealt);
}

void CGameRoom::OnReceiveGameStart(const std::vector<playerInfo_t>& rows)
{
    // Kept because the deal may run after this call has returned, once the seats have come to
    // rest.
    handStartRows = rows;
    g_RoomConfig.SetGameStatus(TablePhase::Started);
    UpdateGameStateText();
    // The order matters: clearing zeroes the old bets, ResetPlayers sets taken seats to waiting,
    // and UpdatePlayers then marks those in the rows as playing. A taken seat without a row
    // therefore stays waiting.
    clearGameElements();
    ResetPlayers();
    UpdatePlayers(rows);

    hideActionControls();
    if (myPlayer && myPlayer->GetTexasStatus() == SeatStatus::Playing) {
        CGameData& hand = *myPlayer->GetGameData();
        hand.SetIsPlaying(true);
        const HandState state = hand.getState();
        // Counted in small blinds, so with a small blind of 50 the panel gets 50, 100 or 0. The
        // product is taken in 64 bits, so that doubling a large blind can't overflow an int.
        const int blinds = state == HandState::SmallBlind ? 1 : state == HandState::BigBlind ? 2 : 0;
        if (state != HandState::Waiting)
            operatePanel->showPreOperateButton(false, rules::toAmount(std::int64_t{blinds} * tableInfo.smallBlind),
                                               myPlayer);
    }

    // While the flag is set, showHandCardIndex puts no backs down. updatePlayerInfo clears it and
    // deals.
    if (isSeatMoving)
        isDelayDealCardAnim = true;
    else
        updatePlayerInfo();
    askForTreasureBox();
}

void CGameRoom::askForTreasureBox() const
{
    if (myPlayer && g_RoomConfig.m_roomType == RoomType::Chips)
        CNetSystem::instance()->RequireBaoXiangInfo();
}

void CGameRoom::ResetPlayers()
{
    for (CPlayer* player : players | std::views::values)
        if (player->GetTexasStatus() != SeatStatus::Empty)
            player->SetTexasStatus(SeatStatus::Waiting);
}

void CGameRoom::UpdatePlayers(const std::vector<playerInfo_t>& rows)
{
    for (const playerInfo_t& row : rows) {
        CPlayer* const player = GetPlayerLogic(row.seatId);
        if (!player)
            continue;
        player->SetTexasStatus(SeatStatus::Playing);
        player->ShowUserName();
        player->GetUserData()->SetMoney(row.money);
        player->GetGameData()->setBeforeWinMoney(row.seatMoney);
        onCMDUpdateUserMoney(row.seatId, row.seatMoney);
    }
}

/// The deal: the dealer button, the blinds and the cards.
void CGameRoom::updatePlayerInfo()
{
    isDelayDealCardAnim = false;
    MoveBankerIcon();
    BlindChipIn(handStartRows);
    SendBGCard(g_RoomConfig.GetDealerSeatID());
    showTotalPool(getTableMoney());
}

void CGameRoom::BlindChipIn(const std::vector<playerInfo_t>& rows)
{
    for (const playerInfo_t& row : rows) {
        CPlayer* const player = GetPlayerLogic(row.seatId);
        // Rows without chips are passed over, and their seats keep the hand state they had.
        if (!player || row.chipinMoney < 1)
            continue;
        player->GetGameData()->setState(CZelcoMain::CoverServerState(row.state));
        player->UserChipInBlind(row.chipinMoney);
    }
}

void CGameRoom::MoveBankerIcon()
{
    const int place = GetPhyID(g_RoomConfig.GetDealerSeatID());
    // Place 0 stands for no place at the table, and the button then stays as it is.
    if (place == 0)
        return;
    const Vec2 spot = roomLayout().position(fmt::format("bankerSprite{}", place));
    // A hidden button jumps to the spot, a visible one slides there. The check must come before
    // setVisible.
    if (!dealerButton->isVisible())
        dealerButton->setPosition(spot);
    dealerButton->setVisible(true);
    dealerButton->stopAllActions();
    dealerButton->runAction(act::moveTo(0.2f, spot));
}

void CGameRoom::OnReceiveBackCard(int /*seat*/, short card1, short card2)
{
    g_RoomConfig.SetGameStatus(TablePhase::Preflop);
    UpdateGameStateText();
    if (myPlayer)
        setOwnCards(card1, card2);
}

// Stored twice: showing cards to others reads the player's copy, while prepareOwnCards reads the
// room's through GetBackCard. Both must agree.
void CGameRoom::setOwnCards(short card1, short card2)
{
    myPlayer->GetGameData()->SetBackCard1(card1);
    myPlayer->GetGameData()->SetBackCard2(card2);
    SetBackCard(1, card1);
    SetBackCard(2, card2);
}

void CGameRoom::OnReceiveGameOver()
{
    g_RoomConfig.SetGameStatus(TablePhase::Over);
    UpdateGameStateText();
    hideActionControls();
    stopCountdowns();
    ClearLight();
    chipInId = 0;

    // What he asked for during the hand goes now or not at all.
    const int requested = g_RoomConfig.GetLastBuyIn();
    // Cleared once it is read, so that one request is not used again after the next hand.
    g_RoomConfig.SetLastBuyIn(0);
    if (myPlayer) {
        offerToShowCards();
        topUpStack(requested);
    }
}

/// Shows the cards that the player chose during the hand, or else lets him decide for a few seconds more.
void CGameRoom::offerToShowCards()
{
    const CGameData& hand = *myPlayer->GetGameData();
    // Taken out and reset in one step, so the choice holds for one hand.
    const ShowCardChoice choice = std::exchange(g_RoomConfig.m_autoShowCard, ShowCardChoice::None);
    if (choice == ShowCardChoice::None) {
        // No button for a player who sat the hand out or whose cards are shown already. The timer
        // runs in either case and closes an open choice as well.
        if (myPlayer->GetTexasStatus() != SeatStatus::Waiting && !hand.isCardShow())
            ShowCardButton();
        scheduleOnce(kShowOfferTimer, kShowOfferSeconds, [this](float) { ShowCardBtnTimer(); });
        return;
    }

    // Both sends the two cards, Second sends (card 2, 0) and any other choice (card 1, 0).
    CNetSystem::instance()->RequireShowUserCard(choice == ShowCardChoice::Second ? hand.GetBackCard2()
                                                                                 : hand.GetBackCard1(),
                                                choice == ShowCardChoice::Both ? hand.GetBackCard2() : 0);
    putOwnCardsAway();
    ShowCardBtnTimer();
}

/// The show-cards button goes when it is pressed after the hand, and comes back if the answer is lost while the offer
/// lasts.
void CGameRoom::offerShowCardsAgain()
{
    // The running timer means that the offer still lasts. A request that is still under way keeps
    // the button hidden, so it can't be sent twice.
    if (myPlayer && isScheduled(kShowOfferTimer) && !myPlayer->GetGameData()->isCardShowing() &&
        !CNetSystem::instance()->isAsked(protocol::Command::ShowCards))
        ShowCardButton();
}

/// Goes as the player's own request for chips would, so that neither can be sent twice or answer the other.
void CGameRoom::topUpStack(int requested)
{
    // His standing up may be what ended the hand, and a buy-in that followed it would seat him again.
    if (flow.standUpRequested)
        return;
    const std::optional<int> buyIn = rules::automaticBuyIn({.money = myPlayer->GetUserData()->GetMoney(),
                                                            .stack = myPlayer->GetGameData()->getSeatMoney(),
                                                            .requested = requested,
                                                            .minBuyIn = tableInfo.minBuyIn,
                                                            .maxBuyIn = tableInfo.maxBuyIn,
                                                            .keepAtMaximum = isOn(setting::kBuyInMax),
                                                            .refillWhenShort = isOn(setting::kBuyInMin)});
    // No value means that no buy-in is due. Otherwise the request names the seat he already holds.
    if (buyIn)
        requestSitDown(myPlayer->GetServerSeatID(), *buyIn);
}
