#pragma once

#include "table/scene/TableTypes.h"

#include <cstdint>

/// One seated player's state in the current hand. Each seat owns one; the table writes it from the server's messages.
/// Nothing clears it as a whole, so a value outlives its hand until the next message touches it.
class CGameData {
public:
    /// Whether the player still takes part in the hand.
    bool GetIsPlaying() const { return m_isPlaying; }
    void SetIsPlaying(bool on) { m_isPlaying = on; }

    /// His bet in this betting round, a posted blind included.
    int getChipinMoney() const { return m_chipinMoney; }
    void setChipinMoney(int chips) { m_chipinMoney = chips; }

    /// The limits of the local player's turn: what a call adds, and the least and the largest raise.
    int getNeedCall() const { return m_needCall; }
    void setNeedCall(int chips) { m_needCall = chips; }
    int getNeedRaise() const { return m_needRaise; }
    void setNeedRaise(int chips) { m_needRaise = chips; }
    int getMaxRaise() const { return m_maxRaise; }
    void setMaxRaise(int chips) { m_maxRaise = chips; }

    ButtonSet getChipinBtnState() const { return m_buttonSet; }
    void setChipinBtnState(ButtonSet buttons) { m_buttonSet = buttons; }
    PreAction getPreState() const { return m_preAction; }
    void setPreState(PreAction action) { m_preAction = action; }

    /// His stack.
    int getSeatMoney() const { return m_seatMoney; }
    void setSeatMoney(int chips) { m_seatMoney = chips; }

    HandState getState() const { return m_state; }
    void setState(HandState state) { m_state = state; }

    /// His hole cards: 0 while unknown, -1 once shown cards have been cleared away.
    std::int16_t GetBackCard1() const { return m_backCard1; }
    void SetBackCard1(std::int16_t card) { m_backCard1 = card; }
    std::int16_t GetBackCard2() const { return m_backCard2; }
    void SetBackCard2(std::int16_t card) { m_backCard2 = card; }

    /// His stack before the pots are shared out, from which his gain is worked out.
    int getBeforeWinMoney() const { return m_beforeWinMoney; }
    void setBeforeWinMoney(int chips) { m_beforeWinMoney = chips; }

    /// Whether the server has revealed his hole cards in this hand.
    bool isCardShow() const { return m_isCardShow; }
    void setIsCardShow(bool on) { m_isCardShow = on; }

    /// Whether the revealed cards lie face up at the seat now.
    bool isCardShowing() const { return m_isCardShowing; }
    void setCardShowing(bool on) { m_isCardShowing = on; }

    int GetServerSeatID() const { return m_serverSeatId; }
    void SetServerSeatID(int seat) { m_serverSeatId = seat; }

private:
    bool m_isPlaying = false;
    int m_chipinMoney = 0;
    int m_needCall = 0;
    int m_needRaise = 0;
    int m_maxRaise = 0;
    ButtonSet m_buttonSet = ButtonSet::None;
    PreAction m_preAction = PreAction::None;
    int m_seatMoney = 0;
    HandState m_state = HandState::Waiting;
    std::int16_t m_backCard1 = 0;
    std::int16_t m_backCard2 = 0;
    int m_beforeWinMoney = 0;
    bool m_isCardShow = false;
    bool m_isCardShowing = false;
    int m_serverSeatId = 0;
};
