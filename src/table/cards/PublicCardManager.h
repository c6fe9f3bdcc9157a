#pragma once

#include "table/cards/PublicCard.h"
#include "table/scene/TableTypes.h"

#include <array>

/// The board: five cards, each with the shade that it casts when it is lifted. Every index is a board index, 1 to 5.
class CPublicCardManager : public engine::Node {
public:
    static CPublicCardManager* create() { return engine::make<CPublicCardManager>(); }

    bool init() override;

    CPublicCard* GetPublicCard(int index) const { return m_cards.at(index - 1); }

    /// Deals a card with animation, or shows it at once.
    void TurnCard(int index, int code, float delay);
    void ShowCard(int index, int code);
    void HidePublicCards();
    void RecoverPublicCards();

    void SetComColor(int index, engine::Rgb color) { GetPublicCard(index)->setColor(color); }
    void ShowWin(int index) { GetPublicCard(index)->showWin(); }
    void HideWin(int index);
    void FloatIt(int index);

    /// For the last card of the flop, the turn and the river.
    void SetTurnCardCallBack(const std::function<void()>& callback);
    void SetTurnCardCallBack(int index, std::function<void()> callback);

private:
    CPublicCard* uncover(int index);

    std::array<CPublicCard*, kBoardCardCount> m_cards{};
    std::array<engine::Sprite*, kBoardCardCount> m_shades{};
    engine::Node* m_boardNode = nullptr;
};
