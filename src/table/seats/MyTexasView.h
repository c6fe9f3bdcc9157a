#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class CPokerCard;

/// The local player's hand at the bottom of the table: his two hole cards, which rise out of a plate that shows his
/// stack and either his name or his best hand. It needs the pack "SubPack/RoomSprite" while it is created.
class CMyTexasView : public engine::Node {
public:
    static CMyTexasView* create() { return engine::make<CMyTexasView>(); }

    bool init() override;

    /// Shows the cards at once, without the plate. A code below 1 changes nothing.
    void showHandCard(short first, short second);
    /// Lets the cards rise, shows the plate, and runs the callback when they are up.
    void TurnOverCard(short first, short second);
    void SetTurnCardCallBack(std::function<void()> callback) { m_turnCardCallBack = std::move(callback); }
    /// Hides everything.
    void clearHandCard();
    void SetColorSelfCard(engine::Rgb color);
    /// Null before the first deal.
    CPokerCard* GetPokerCardL() const { return m_cards[0]; }
    CPokerCard* GetPokerCardR() const { return m_cards[1]; }

    /// Show and hide the plate.
    void ShowMyView() { showPlate(true); }
    void HideMyView() { showPlate(false); }
    void UpdateSeatMoney(int amount);
    /// The name and the hand type share one line. The hand type is remembered, and comes back when no text is given.
    void SetUserName(const std::string& name);
    void UpdateCardType(const std::string& text);
    void UpdateCardType();

private:
    void LoadDetail();
    void showPlate(bool shown);
    void initHandCard(short first, short second);
    void poseCards(float height);
    void ShowHandCardShade();
    void OnHandCardTurnOverDone();

    engine::Sprite* m_plate = nullptr;
    engine::Label* m_captionLabel = nullptr;
    engine::Label* m_moneyLabel = nullptr;
    engine::Node* m_cardArea = nullptr;
    engine::Sprite* m_shade = nullptr;
    std::array<CPokerCard*, 2> m_cards{};
    std::function<void()> m_turnCardCallBack;
    std::string m_cardType;
};
