#pragma once

#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Label;
}

class CUserData;
class icSVar;

/// The card of a player at the table, which slides in from the right. Under his figures it has six props to throw at
/// him, or on the own card six expressions. For a few seconds after one was used, they are blocked on every card.
class CRoomPlayerInfo : public CPopuLayer {
public:
    /// Its name under the root scene, by which the table finds it.
    static constexpr const char* kName = "RoomPlayerInfo";

    static CRoomPlayerInfo* create() { return createPopup<CRoomPlayerInfo>(); }
    bool init() override;

    /// Fills the card and slides it in. `info` holds "SeatID", "UserName", "GameID", "Level", "Exp", "WinTimes",
    /// "LostTimes" and "Money"; the record gives the head picture.
    void ShowPlayerInfo(const icSVar& info, const CUserData* user);
    /// Shows the player's money as the table has it now, while he is the one in the card's seat.
    void UpdateMoney();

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

    /// The record that the card shows, if the player is still there.
    const CUserData* shownUser() const;

    engine::Node* m_content = nullptr;
    engine::Label* m_money = nullptr;
    int m_targetSeat = 0;
    int m_userId = 0;
    protocol::NewsListener m_news;
};
