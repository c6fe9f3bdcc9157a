#pragma once

#include "ui/widgets/PopuLayer.h"

class CUserData;
class icSVar;

/// The card of a player at the table, which slides in from the right. Under his figures it has six props to throw at
/// him, or on the own card six expressions. For a few seconds after one was used, they are blocked on every card.
class CRoomPlayerInfo : public CPopuLayer {
public:
    static CRoomPlayerInfo* create() { return createPopup<CRoomPlayerInfo>(); }
    bool init() override;

    /// Fills the card and slides it in. `info` holds "SeatID", "UserName", "GameID", "Level", "Exp", "WinTimes",
    /// "LostTimes" and "Money"; the record gives the head picture.
    void ShowPlayerInfo(const icSVar& info, const CUserData* user);

    void PlayAnim();
    /// Slides the card out and removes it.
    void DissAppear();
    /// Removes it at once.
    void HideInfo();
    void close() override { DissAppear(); }

private:
    void addFigures(const icSVar& info);
    engine::Node* addMoney(std::int64_t money);
    void addButtons(bool isOwnCard);
    void addCooldown();
    void ProItemCallBack(int itemId);

    engine::Node* m_content = nullptr;
    int m_targetSeat = 0;
};
