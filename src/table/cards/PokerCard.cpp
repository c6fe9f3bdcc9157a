/*
 * Builds a card face from separate sprites and swaps their frames when the code changes. There are
 * two kinds: a whole card, which has its own back and highlight, and a board face, which keeps one
 * front and never turns over. Both kinds are assembled by `build` and then filled by
 * `ChangePoker`, which relies on the sprites and the layout being in place. The code of the last
 * face is kept while a whole card lies face down, so visibility and code have to be read together.
 */
#include "table/cards/PokerCard.h"

#include "app/ZelcoMain.h"
#include "engine/scene/Sprite.h"
#include "ui/layout/FrameTables.h"

#include <array>

/// The bottom-left corners of a face's pieces.
struct CPokerCard::FaceLayout {
    engine::Vec2 rank;
    engine::Vec2 smallSuit;
    // One sprite stands either here, for a jack, queen or king, or at `bigSuit` for the other
    // ranks.
    engine::Vec2 figure;
    engine::Vec2 bigSuit;
};

namespace {

enum ZOrder { kBackgroundZ = 1, kRankZ, kSmallSuitZ, kBigZ, kHighlightZ };

// The ace ranks above the king, so the half-open range holds just jack, queen and king.
bool isFigure(int rank)
{
    return rank >= rules::kJack && rank < rules::kAce;
}

engine::SpriteFrame piece(const std::string& name)
{
    return tableFrame(g_common_card_pin, name);
}

engine::Sprite* addSprite(engine::Node* parent, int zOrder, engine::Vec2 anchor)
{
    engine::Sprite* const sprite = engine::Sprite::create();
    sprite->setAnchorPoint(anchor);
    parent->addChild(sprite, zOrder);
    return sprite;
}

} // namespace

CPokerCard* CPokerCard::createCommonCard(short code)
{
    return engine::makeWith<CPokerCard>([code](CPokerCard& card) { return card.initComHandCard(code); });
}

CPokerCard* CPokerCard::createCommonPubCard(short code)
{
    return engine::makeWith<CPokerCard>([code](CPokerCard& card) { return card.initComPubHandCard(code); });
}

bool CPokerCard::initComHandCard(short code)
{
    // Static, because `build` keeps a pointer to the layout and later code changes still read it.
    static constexpr FaceLayout kFromCentre{{-42, 26}, {-44, -2}, {-38, -57}, {-26, -55}};

    m_background = addSprite(this, kBackgroundZ, engine::kAnchorCenter);
    build(kFromCentre, this);

    m_highlight = addSprite(this, kHighlightZ, engine::kAnchorCenter);
    m_highlight->setFrame("cardpoker/high_light_bg.png");
    m_highlight->setContentSize({92, 129});
    m_highlight->setPosition(-1, -3);
    m_highlight->setVisible(false);

    ChangePoker(code);
    return true;
}

bool CPokerCard::initComPubHandCard(short code)
{
    // The pieces hang on the background, so that they lean with it.
    static constexpr FaceLayout kRaised{{0, 86}, {-1, 56}, {8, 2}, {16, 4}};
    static constexpr FaceLayout kFlat{{4, 102}, {4, 72}, {22, 10}, {30, 12}};

    const CZelcoMain* const game = CZelcoMain::instance();
    m_isBoardFace = true;
    m_background = addSprite(this, kBackgroundZ, engine::kAnchorCenter);
    m_background->setFrame(game->GetCardFrontBG());
    // The view is read only here; a card that already exists keeps its layout when the view
    // changes.
    build(game->isFlatView() ? kFlat : kRaised, m_background);

    ChangePoker(code);
    return true;
}

void CPokerCard::build(const FaceLayout& layout, engine::Node* faceParent)
{
    m_layout = &layout;
    m_rank = addSprite(faceParent, kRankZ, {});
    m_rank->setPosition(layout.rank);
    m_smallSuit = addSprite(faceParent, kSmallSuitZ, {});
    m_smallSuit->setPosition(layout.smallSuit);
    // Gets no position yet: that depends on the rank, so `showFace` sets it with each new face.
    m_big = addSprite(faceParent, kBigZ, {});
}

void CPokerCard::ChangePoker(short code)
{
    const auto card = static_cast<POKERCARD>(code);
    if (rules::isRealCard(card)) {
        showFace(card);
    } else if (!m_isBoardFace) {
        // `m_code` is left alone, so `GetCardLogic` still gives the last face while the back
        // shows.
        m_background->setFrame(CZelcoMain::instance()->GetCardBG());
        setFaceVisible(false);
        hideWin();
    }
}

void CPokerCard::showFace(POKERCARD code)
{
    const int suit = static_cast<int>(rules::suitOf(code));
    const int rank = rules::rankOf(code);
    m_code = code;
    if (!m_isBoardFace)
        m_background->setFrame(piece("card_bg.png"));
    // A ten of hearts takes "red_10.png", "heart_small.png" and "heart_big.png"; for the queen the
    // first is "red_Q.png" and the last "red_queen.png".
    m_rank->setFrame(piece(GetCardColor(suit) + "_" + GetCardValue(rank) + ".png"));
    m_smallSuit->setFrame(piece(GetCardColorName(suit) + "_small.png"));
    m_big->setFrame(piece(GetCardColorName(suit, rank)));
    m_big->setPosition(isFigure(rank) ? m_layout->figure : m_layout->bigSuit);
    setFaceVisible(true);
}

void CPokerCard::setFaceVisible(bool visible)
{
    for (engine::Sprite* const sprite : {m_rank, m_smallSuit, m_big})
        sprite->setVisible(visible);
}

std::string CPokerCard::getShownText() const
{
    // Both tests are needed: a face-down card keeps its old code, and a board face made without a
    // card never hides its empty rank sprite.
    return m_rank->isVisible() && m_code != rules::kNoCard ? rules::cardText(m_code) : std::string();
}

void CPokerCard::showWin()
{
    // A board face has no highlight of its own, so the pointer stays null there.
    if (m_highlight)
        m_highlight->setVisible(true);
}

void CPokerCard::hideWin()
{
    if (m_highlight)
        m_highlight->setVisible(false);
}

void CPokerCard::setColor(engine::Rgb color)
{
    for (engine::Sprite* const sprite : {m_background, m_rank, m_smallSuit, m_big})
        sprite->setColor(color);
}

void CPokerCard::HideBG()
{
    // Made transparent rather than invisible, because the pieces of a board face are its children
    // and would vanish with it.
    m_background->setOpacity(0);
}

void CPokerCard::setRotationSkewX(float degrees)
{
    // The pieces of a whole card are siblings of its background, so leaning the background alone
    // would pull the card apart.
    if (m_isBoardFace)
        m_background->setRotationSkewX(degrees);
}

std::string CPokerCard::GetCardColor(int suit)
{
    const auto named = static_cast<rules::Suit>(suit);
    return named == rules::Suit::Diamonds || named == rules::Suit::Hearts ? "red" : "black";
}

std::string CPokerCard::GetCardColorName(int suit)
{
    switch (static_cast<rules::Suit>(suit)) {
    case rules::Suit::Clubs: return "club";
    case rules::Suit::Hearts: return "heart";
    case rules::Suit::Spades: return "spade";
    default: return "diamond";
    }
}

std::string CPokerCard::GetCardColorName(int suit, int rank)
{
    static constexpr std::array kFigures{"_prince.png", "_queen.png", "_king.png"};
    // The table follows the order of the ranks: a queen is one above the jack and picks entry 1.
    return isFigure(rank) ? GetCardColor(suit) + kFigures.at(rank - rules::kJack) : GetCardColorName(suit) + "_big.png";
}

std::string CPokerCard::GetCardValue(int rank)
{
    if (rank < rules::kJack)
        return std::to_string(rank);
    // The braces make a string of one character; a plain char would not convert to the return
    // type.
    return {isFigure(rank) ? "JQK"[rank - rules::kJack] : 'A'};
}
