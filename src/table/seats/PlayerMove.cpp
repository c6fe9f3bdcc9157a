/*
 * Brackets a turn of the seats: StartSeatMove() notes what was showing and hides it, the panel
 * moves the head, and EndSeatMove() rebuilds the rest at the new place. The two must run as a
 * pair, since the second relies on the flags that the first stored.
 */
#include "table/seats/Player.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "table/cards/PokerCard.h"
#include "table/cards/ShowDealCardAnim.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Counter.h"
#include "table/seats/UserPanel.h"

#include <utility>

// While the seats turn, only the heads travel. What lies on the felt is put away before and laid out again after.

void CPlayer::MoveAndSeat(int ownPlace)
{
    StartSeatMove();
    // When the panel returns false, the move is closed here at once. Otherwise EndSeatMove() has
    // to be called when the head arrives.
    if (!m_panel->MoveAndSeat(ownPlace))
        EndSeatMove();
}

void CPlayer::SetSeatNewPos(int ownPlace)
{
    m_panel->SetSeatNewPos(ownPlace);
}

void CPlayer::StartSeatMove()
{
    // Noted before the hiding below wipes it out. The flag counts too, because cards in the middle
    // of a reveal may be invisible.
    m_cardsShownBeforeMove = m_bigCard2 && (m_bigCard2->isVisible() || m_gameData.isCardShowing());
    m_winTypeShownBeforeMove = m_winTypeBG && m_winTypeBG->isVisible();

    m_counter->setVisible(false);
    // Only hidden: m_lastChipIn survives, and updateChipin() builds a new label from it.
    if (m_chipInLabel)
        m_chipInLabel->setVisible(false);
    m_panel->HideUserInfo();
    m_panel->HideAllInFlag();
    m_panel->DeleteAssignPoolInfo();
    getRoom()->clearHandCardIndex(GetPhyID());
    HidePointer();
    if (m_showDealCardAnim)
        m_showDealCardAnim->release();
    clearProFlop();
    HideWinThings();
}

void CPlayer::EndSeatMove()
{
    const bool isOccupied = m_seatStatus != SeatStatus::Empty;
    if (isOccupied && m_gameData.getChipinMoney() > 0) {
        m_counter->setVisible(true);
        UpdateChipInChipsPos();
        m_counter->recoverPos();
        updateChipin();
    }
    m_panel->UpdateAllInFlag();
    if (m_isMyself)
        getRoom()->ShowUserPointer();
    if (isOccupied)
        m_panel->ShowUserInfo();
    const bool showsCards = m_cardsShownBeforeMove && g_RoomConfig.GetGameStatus() >= TablePhase::Ending;
    // Other players still in the hand get their small card backs again, unless their faces are to
    // return.
    if (m_seatStatus == SeatStatus::Playing && !m_isMyself && !showsCards)
        getRoom()->showHandCardIndex(GetPhyID());

    // Emptied before the call, so it runs once and may itself set a callback for the next move.
    if (const auto done = std::exchange(m_moveEndCallBack, nullptr))
        done();

    // Stands before the phase check, because a folded seat needs this in every phase.
    if (m_seatStatus == SeatStatus::Folded)
        SeatFoldAnim(true);
    if (g_RoomConfig.GetGameStatus() < TablePhase::Ending)
        return;
    // Lays the cards over the head at the new place, even if they lay on the felt before.
    if (m_cardsShownBeforeMove)
        updateBigPokerPos();
    if (m_winTypeShownBeforeMove) {
        UpdateWinAnimPos();
        UpdateWinTypePos();
    }
}
