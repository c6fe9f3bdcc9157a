/*
 * Sets up the five board cards with their shades on one layout node and passes calls on by board
 * index. Visibility has two levels here, the board node and each card: hiding the board switches
 * off both, and dealing or showing a card switches both on again for that card alone. Shades
 * appear only when a card is lifted.
 */
#include "table/cards/PublicCardManager.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "table/rules/Card.h"
#include "table/scene/RoomConfig.h"
#include "ui/layout/NamedLookups.h"

#include <fmt/format.h>

namespace {

/// The cards lie above all of the shades.
constexpr int kCardZOrder = 20;
constexpr engine::Vec2 kShadeLift{0, 10};
constexpr float kShadeLiftTime = 0.2f;
/// What a hidden card holds until it is first dealt.
constexpr POKERCARD kPlaceholder = *rules::parseCard("Ks");

} // namespace

bool CPublicCardManager::init()
{
    m_boardNode = AddNodeRoom(-1, "TurnCardNode", this);
    // Everything hangs on this layout node, so without it the board fails before a card is made.
    if (!m_boardNode)
        return false;

    for (int index = 1; index <= kBoardCardCount; ++index) {
        engine::Sprite* const shade = m_shades[index - 1] = engine::Sprite::create();
        shade->setFrame(fmt::format("publiccard/public_blank_shade_{}.png", index));
        // Shades take the orders 1 to 5 and cards 21 to 25.
        m_boardNode->addChild(shade, index);
        m_cards[index - 1] = CPublicCard::create(index, kPlaceholder);
        m_boardNode->addChild(m_cards[index - 1], kCardZOrder + index);
    }
    HidePublicCards();
    return true;
}

CPublicCard* CPublicCardManager::uncover(int index)
{
    CPublicCard* const card = GetPublicCard(index);
    m_boardNode->setVisible(true);
    card->setVisible(true);
    return card;
}

void CPublicCardManager::TurnCard(int index, int code, float delay)
{
    uncover(index)->PlayTurnCardAnim(code, delay);
}

void CPublicCardManager::ShowCard(int index, int code)
{
    uncover(index)->UpdateCardValue(code);
}

void CPublicCardManager::HidePublicCards()
{
    m_boardNode->setVisible(false);
    for (engine::Node* const cardOrShade : m_boardNode->getChildren())
        cardOrShade->setVisible(false);
}

void CPublicCardManager::RecoverPublicCards()
{
    // Leaves the visibility of the board and of the card nodes as it was; only the cards' parts
    // change.
    for (CPublicCard* const card : m_cards)
        card->RecoverCard();
    for (engine::Sprite* const shade : m_shades)
        shade->setVisible(false);
}

void CPublicCardManager::HideWin(int index)
{
    // Also lowers the card, so its shade has to go with it.
    GetPublicCard(index)->hideWin();
    m_shades.at(index - 1)->setVisible(false);
}

void CPublicCardManager::FloatIt(int index)
{
    GetPublicCard(index)->FloatIt();

    engine::Sprite* const shade = m_shades.at(index - 1);
    // A lift still running would add its remaining way to the new one, so it ends before the shade
    // is placed again.
    shade->stopAllActions();
    shade->setVisible(true);
    shade->setPosition(g_RoomConfig.m_publicCardPos.at(index));
    shade->runAction(engine::act::moveBy(kShadeLiftTime, kShadeLift));
}

void CPublicCardManager::SetTurnCardCallBack(const std::function<void()>& callback)
{
    // Starts at the flop's last card and so covers cards 3, 4 and 5: the flop reports once, not
    // three times.
    for (int index = boardCardCount(TablePhase::Flop); index <= kBoardCardCount; ++index)
        SetTurnCardCallBack(index, callback);
}

void CPublicCardManager::SetTurnCardCallBack(int index, std::function<void()> callback)
{
    GetPublicCard(index)->SetTurnCardCallBack(std::move(callback));
}
