#pragma once

#include "ui/widgets/PopuLayer.h"

#include <array>

namespace engine {
class Button;
}

class CGameRoom;
class CPokerCard;

/// The board on which the player chooses which of his hole cards the others will see when the hand ends. The choice is
/// kept in g_RoomConfig for the table to send; one that is made between hands is sent at once.
class CRoomShowCardBoardEye : public CPopuLayer {
public:
    static CRoomShowCardBoardEye* create() { return createPopup<CRoomShowCardBoardEye>(); }
    bool init() override;
    void close() override;

    void SetGameRoomView(CGameRoom* room) { m_room = room; }
    /// Shows the cards with the earlier choice of this hand. Without one, it chooses both.
    void ShowCardView(short card1, short card2);

private:
    struct Slot {
        /// An invisible touch area, which also gives the card its place.
        engine::Button* button = nullptr;
        CPokerCard* card = nullptr;
        engine::Node* eye = nullptr;
        short code = 0;
        bool isChosen = false;
    };

    void ShowCardButton();
    void UpdateShowCardBtnStatus(bool highlighted);
    void ProItemCallBack(Slot& slot);
    /// Chooses both cards when none is chosen, and otherwise none.
    void OnShowCardCallBack();
    /// Stores and shows the choice.
    void DoSomeThing();
    bool isAnyChosen() const { return m_slots[0].isChosen || m_slots[1].isChosen; }

    CGameRoom* m_room = nullptr;
    engine::Node* m_corner = nullptr;
    engine::Node* m_window = nullptr;
    /// Lies over the table's button, which this layer keeps the touches from.
    engine::Button* m_showCardButton = nullptr;
    std::array<Slot, 2> m_slots{};
};
