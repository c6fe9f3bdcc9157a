/*
 * Shows the local player's two hole cards and the plate with his money and a caption.
 * showHandCard() and TurnOverCard() both go through initHandCard(), which sets the codes and hides
 * everything, and then through poseCards(), which makes the cards visible again. The card nodes
 * are made at the first deal and reused afterwards.
 */
#include "table/seats/MyTexasView.h"

#include "table/cards/PokerCard.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/widgets/TextUtil.h"

using namespace engine;

namespace {

constexpr int kCardAreaZOrder = 1000;
constexpr int kShadeZOrder = 1001;
constexpr int kNameLength = 10;

/// The right card's pose, which the left one mirrors.
constexpr float kCardHalfGap = 28;
constexpr float kCardTilt = 8;
constexpr float kCardScale = 1.2f;

constexpr float kRestingHeight = -38;
constexpr float kHiddenHeight = -128;
constexpr Vec2 kRise{0, 98};
constexpr float kRiseSeconds = 0.3f;
constexpr float kShadeDelay = 0.05f;

} // namespace

bool CMyTexasView::init()
{
    setName("MyTexasView");
    LoadDetail();
    clearHandCard();
    return true;
}

void CMyTexasView::LoadDetail()
{
    const LayoutFile layout = roomLayout();
    m_plate = layout.sprite("MyselfChipInfo", this);
    m_captionLabel = layout.label("MyselfChipInfoText1", this);
    m_moneyLabel = layout.label("MyselfChipInfoText2", this);

    // The cards are children of the clipping node, so only what lies within the shape of its
    // picture is drawn. The shade lies one level above them.
    m_cardArea = ClippingNode::create(Sprite::createWithFrame("RoomSprite/cardView.png"));
    m_cardArea->setPosition(layout.position("ViewMyCard"));
    addChild(m_cardArea, kCardAreaZOrder);
    m_shade = layout.sprite("UserMask5", this);
    m_shade->setZOrder(kShadeZOrder);
}

void CMyTexasView::initHandCard(short first, short second)
{
    const std::array codes{first, second};
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i]) {
            m_cards[i]->ChangePoker(codes[i]);
        } else {
            m_cards[i] = CPokerCard::createCommonCard(codes[i]);
            m_cardArea->addChild(m_cards[i]);
        }
    }
    // Ends the last hand's moves, tint and win marks before the new pose. It also hides the plate
    // and the card area, so callers must show what they need afterwards.
    clearHandCard();
}

// Needs both cards to exist, so initHandCard() comes first. The left card stands at x -28 with a
// tilt of -8, the right one at 28 with a tilt of 8.
void CMyTexasView::poseCards(float height)
{
    for (CPokerCard* const card : m_cards) {
        const float side = card == GetPokerCardL() ? -1 : 1;
        card->setPosition(side * kCardHalfGap, height);
        card->setRotation(side * kCardTilt);
        card->setScale(kCardScale);
    }
    m_cardArea->setVisible(true);
    m_shade->setVisible(true);
}

void CMyTexasView::showHandCard(short first, short second)
{
    if (first < 1 || second < 1)
        return;
    initHandCard(first, second);
    poseCards(kRestingHeight);
}

void CMyTexasView::TurnOverCard(short first, short second)
{
    initHandCard(first, second);
    poseCards(kHiddenHeight);
    // Has to follow initHandCard(), which hides the plate.
    ShowMyView();
    ShowHandCardShade();
    GetPokerCardL()->runAction(act::moveBy(kRiseSeconds, kRise));
    // Both cards move for the same time, so the right one alone reports the end and the callback
    // runs once. If clearHandCard() stops the move, the callback does not run.
    GetPokerCardR()->runAction(
        act::sequence(act::moveBy(kRiseSeconds, kRise), act::call([this] { OnHandCardTurnOverDone(); })));
}

void CMyTexasView::ShowHandCardShade()
{
    m_shade->setOpacity(0);
    // The delay of 0.05 s and the fade of 0.25 s add up to the rise's 0.3 s, so the shade is
    // complete as the cards stop.
    m_shade->runAction(act::sequence(act::delay(kShadeDelay), act::fadeIn(kRiseSeconds - kShadeDelay)));
}

void CMyTexasView::OnHandCardTurnOverDone()
{
    // Runs a copy, so the callback may set another one while it is running.
    if (const auto callback = m_turnCardCallBack)
        callback();
}

void CMyTexasView::clearHandCard()
{
    m_cardArea->setVisible(false);
    m_shade->setVisible(false);
    HideMyView();
    SetColorSelfCard(kWhite);
    for (CPokerCard* const card : m_cards) {
        // No cards exist yet when init() calls this.
        if (card) {
            card->stopAllActions();
            card->hideWin();
        }
    }
}

void CMyTexasView::SetColorSelfCard(Rgb color)
{
    for (CPokerCard* const card : m_cards) {
        if (card)
            card->setColor(color);
    }
}

void CMyTexasView::showPlate(bool shown)
{
    m_plate->setVisible(shown);
    m_captionLabel->setVisible(shown);
    m_moneyLabel->setVisible(shown);
}

void CMyTexasView::UpdateSeatMoney(int amount)
{
    m_moneyLabel->setText(wtoformatNumber_label(amount));
}

void CMyTexasView::SetUserName(const std::string& name)
{
    // Replaces only the visible caption; m_cardType stays, so UpdateCardType() can bring the hand
    // type back.
    m_captionLabel->setText(getSubName(name, kNameLength));
}

void CMyTexasView::UpdateCardType(const std::string& text)
{
    m_cardType = text;
    UpdateCardType();
}

void CMyTexasView::UpdateCardType()
{
    m_captionLabel->setText(m_cardType);
}
