#pragma once

#include "engine/scene/Node.h"
#include "table/rules/Card.h"

namespace engine {
class Sprite;
}

/// A playing card, put together from a rank, a small suit and a big suit or figure. The node has no size: its position
/// is the card's centre. Make a card once and give it other codes with `ChangePoker`.
class CPokerCard : public engine::Node {
public:
    /// A whole card. For any code that names no card it shows the chosen back.
    static CPokerCard* createCommonCard(short code);
    /// The face of a board card, laid out for the view that is chosen now.
    static CPokerCard* createCommonPubCard(short code);

    /// The card in its short form, such as "As"; empty while it lies face down.
    std::string getShownText() const override;

    /// A code that names no card turns a whole card face down, and leaves a board face as it is.
    void ChangePoker(short code);
    /// The code of the face that was shown last, or 0.
    POKERCARD GetCardLogic() const { return m_code; }

    void showWin();
    void hideWin();
    /// Tints all but the highlight.
    void setColor(engine::Rgb color) override;
    void recoverCard() { setColor(engine::kWhite); }
    /// Leaves the pieces of the face without the card under them.
    void HideBG();
    /// Only a board face leans.
    void setRotationSkewX(float degrees) override;

    // The words from which the frame names of a face are made.
    static std::string GetCardColor(int suit);
    static std::string GetCardColorName(int suit);
    /// The frame of the big suit, or of the figure.
    static std::string GetCardColorName(int suit, int rank);
    static std::string GetCardValue(int rank);

private:
    struct FaceLayout;

    bool initComHandCard(short code);
    bool initComPubHandCard(short code);
    void build(const FaceLayout& layout, engine::Node* faceParent);
    void showFace(POKERCARD code);
    void setFaceVisible(bool visible);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_rank = nullptr;
    engine::Sprite* m_smallSuit = nullptr;
    engine::Sprite* m_big = nullptr;
    engine::Sprite* m_highlight = nullptr;
    const FaceLayout* m_layout = nullptr;
    POKERCARD m_code = rules::kNoCard;
    bool m_isBoardFace = false;
};
