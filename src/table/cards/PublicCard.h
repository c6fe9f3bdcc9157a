#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class CPokerCard;

/// One of the five board cards, drawn for the view that was chosen when it was made.
class CPublicCard : public engine::Node {
public:
    /// `index` is the board index, from 1.
    static CPublicCard* create(int index, int code) { return engine::make<CPublicCard>(index, code); }

    using Node::init;
    virtual bool init(int index, int code);

    /// After `delay`, the card flies from the dealer to its place and turns over.
    void PlayTurnCardAnim(int code, float delay);
    /// Shows a face at once. A code of 0 changes nothing.
    void UpdateCardValue(int code);
    void HideMySelf();
    /// Face down, untinted and in its place, for the next hand.
    void RecoverCard();

    void setColor(engine::Rgb color) override;
    void showWin();
    /// Also lowers the card again.
    void hideWin();
    /// Lifts the card a little out of the row.
    void FloatIt();
    void restore();

    /// Runs at the end of every flip.
    void SetTurnCardCallBack(std::function<void()> callback) { m_turnCardCallBack = std::move(callback); }
    /// Runs after that one, at the end of the next flip only.
    void SetSeqAnimCallBack(std::function<void()> callback) { m_seqAnimCallBack = std::move(callback); }
    void ResetAllCallBack();

private:
    engine::Vec2 home() const;
    void stopDeal();
    void PlayTurnCardFlip();
    void OnTurnCardFlipStart();
    void OnTurnCardFlipEnd();

    engine::Sprite* m_back = nullptr;
    engine::Sprite* m_blank = nullptr;
    engine::Sprite* m_highlight = nullptr;
    CPokerCard* m_face = nullptr;
    std::string m_backFrame;
    int m_code = 0;
    int m_index = 0;
    bool m_isFlat = false;
    std::function<void()> m_turnCardCallBack;
    std::function<void()> m_seqAnimCallBack;
};
