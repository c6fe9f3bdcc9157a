/*
 * Shows a seat's two hole cards, either over the head or small on the felt, and puts them away
 * again. The card nodes are made at the first showdown and afterwards only hidden, moved and given
 * new faces. The hand state's card-showing flag links the methods: an animated reveal sets it,
 * showProFlop() does nothing while it is set, and clearRecoverShowCard() resets it for the next
 * hand.
 */
#include "table/seats/Player.h"

#include "engine/scene/Sprite.h"
#include "table/cards/PokerCard.h"
#include "table/cards/ShowDealCardAnim.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/SeatLayers.h"
#include "table/seats/UserPanel.h"

using namespace engine;

namespace {

/// How the pair lies over a head of full size: the second card's offset, which the first mirrors, and their scale.
struct PairPose {
    Vec2 offset;
    float scale;
};

constexpr PairPose kOverOwnHead{{38, 8}, 1};
constexpr PairPose kOverOtherHead{{28, 18}, 0.8032787f};

constexpr Vec2 kFirstOnFelt{-15, 20};
constexpr Vec2 kSecondOnFelt{15, 25};
constexpr float kScaleOnFelt = 0.6f;
constexpr float kFirstTiltOnFelt = -15;

// Sets the whole pose each time, so that the tilt and scale of the felt do not linger when a card
// goes back over the head.
void lay(Node* card, Vec2 position, float scale, float rotation = 0)
{
    card->setPosition(position);
    card->setScale(scale);
    card->setRotation(rotation);
    card->setVisible(true);
}

} // namespace

void CPlayer::initBigPoker(short card1, short card2)
{
    m_bigCard1 = CPokerCard::createCommonCard(card1);
    m_bigCard2 = CPokerCard::createCommonCard(card2);
    m_tableNode->addChild(m_bigCard1, seatLayer::kShownCards);
    m_tableNode->addChild(m_bigCard2, seatLayer::kShownCards + 1);
}

// Reads the faces from the hand state, which must therefore hold the cards before they are shown.
void CPlayer::updateBigPoker()
{
    const short card1 = m_gameData.GetBackCard1();
    const short card2 = m_gameData.GetBackCard2();
    if (!m_bigCard1)
        initBigPoker(card1, card2);
    m_bigCard1->ChangePoker(card1);
    m_bigCard2->ChangePoker(card2);
    updateBigPokerPos();
}

bool CPlayer::updateBigPokerPos()
{
    if (!m_bigCard1)
        return false;
    const auto [offset, scale] = m_isMyself ? kOverOwnHead : kOverOtherHead;
    const float seatScale = placeScale();
    // The offset shrinks with the seat. At a seat scale of 0.5 another player's cards lie 14 to
    // either side of the head and 9 above it, at a scale of about 0.4.
    lay(m_bigCard1, GetHeaderPos() + Vec2{-offset.x, offset.y} * seatScale, scale * seatScale);
    lay(m_bigCard2, GetHeaderPos() + offset * seatScale, scale * seatScale);
    return true;
}

void CPlayer::showProFlop(bool animate, bool atShowCardPos)
{
    if (m_gameData.isCardShowing())
        return;
    updateBigPoker();
    const int place = GetPhyID();
    // Overrides the pose over the head that updateBigPoker() has just given.
    if (atShowCardPos) {
        lay(m_bigCard1, CRoomConfig::m_showCardPos[place] + kFirstOnFelt, kScaleOnFelt, kFirstTiltOnFelt);
        lay(m_bigCard2, CRoomConfig::m_showCardPos[place] + kSecondOnFelt, kScaleOnFelt);
    }
    if (!animate)
        return;

    if (!m_showDealCardAnim)
        m_showDealCardAnim = std::make_unique<CShowDealCardAnim>();
    // The cards have their pose by now, but must not be seen before the animation, which receives
    // them hidden.
    clearProFlop();
    m_showDealCardAnim->play(getRoom()->GetSmallBGCard1(place), getRoom()->GetSmallBGCard2(place), m_bigCard1,
                             m_bigCard2, false);
    // Set only for the animated reveal, so cards laid out without animation can be laid out again.
    m_gameData.setCardShowing(true);
}

void CPlayer::clearProFlop()
{
    if (!m_bigCard1)
        return;
    m_bigCard1->setVisible(false);
    m_bigCard2->setVisible(false);
}

void CPlayer::clearWinState()
{
    if (!m_bigCard1)
        return;
    for (CPokerCard* const card : {m_bigCard1, m_bigCard2}) {
        card->recoverCard();
        card->hideWin();
    }
}

void CPlayer::clearRecoverShowCard()
{
    m_gameData.setCardShowing(false);
    m_panel->HideStateImage();
    ClearWinAnim();
    // The animation lets go before the cards are hidden and their tint is reset, so those steps
    // have the last word.
    if (m_showDealCardAnim)
        m_showDealCardAnim->release();
    clearProFlop();
    clearWinState();
}
