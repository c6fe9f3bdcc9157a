/*
 * Works out the best hand from the cards the local player knows, lights the cards that make it,
 * and plays an animation when he wins. UpdateUserCardTip names the hand, leaves its type in
 * g_RoomConfig for a menu opened later, and passes the cards that count to showCardTip. The win
 * animation runs apart from this: the payout calls it, and a flag in flow holds it to one play.
 */
#include "table/scene/GameRoomParts.h"

#include "engine/skeleton/Skeleton.h"
#include "popups/room/RoomMenu.h"
#include "table/cards/PokerCard.h"
#include "table/cards/PublicCardManager.h"
#include "table/scene/HandNames.h"

namespace {

constexpr int kOwnWinZ = 30000;

std::string ownWinAnimation(CountryArea area, int type)
{
    const char letter = area == CountryArea::Thailand ? 'T' : area == CountryArea::China ? 'Z' : 'Y';
    // Types 0 and 1 share index 0, so type 1 in Thailand gives "T0" and type 3 gives "T2".
    return letter + std::to_string(std::max(type, 1) - 1);
}

bool IsCardTypeTip(short card, std::span<const POKERCARD> made)
{
    // A value of zero or less matches nothing, so an undealt slot is never lit.
    return card > 0 && std::ranges::count(made, static_cast<POKERCARD>(card)) > 0;
}

} // namespace

void CGameRoom::UpdateUserCardTip()
{
    if (!myPlayer)
        return;
    const std::vector<POKERCARD> known(cardValues.begin(), cardValues.end());
    rules::BestHand best;
    // This call also fills best, so it must come before the type and cards are read below.
    myView->UpdateCardType(GetCardTipName(best, known));
    const int type = static_cast<int>(best.type);
    g_RoomConfig.m_myCardType = type;
    if (roomMenu)
        roomMenu->ShowHightCardBG(type);

    const auto made = std::span(best.cards).first(rules::madeCardCount(best.type));
    if (!made.empty())
        showCardTip(made);
}

/// Lights the cards that make the own hand, and no others.
void CGameRoom::showCardTip(std::span<const POKERCARD> made)
{
    for (const int index : room::kBoardIndices) {
        if (IsCardTypeTip(GetPubCard(index), made))
            publicCardManager->ShowWin(index);
        else
            publicCardManager->HideWin(index);
    }
    for (const int index : {1, 2}) {
        CPokerCard* const card = index == 1 ? myView->GetPokerCardL() : myView->GetPokerCardR();
        if (card && IsCardTypeTip(GetBackCard(index), made))
            card->showWin();
        else if (card)
            card->hideWin();
    }
}

void CGameRoom::UpdateMyViewCardType()
{
    myView->UpdateCardType();
}

/// Celebrates the local player's first pot of a hand.
void CGameRoom::AddMySelfCardTypeEffect(int type)
{
    // The flag is set even if the skeleton then fails to load, so a failed load is not tried again
    // at the next pot.
    if (std::exchange(flow.ownWinShown, true))
        return;
    if (!ownWinEffect) {
        ownWinEffect = engine::Skeleton::create("Anim/skeleton/YP3.json", "Anim/skeleton/YP3.atlas");
        if (!ownWinEffect)
            return;
        ownWinEffect->setName("OwnWinEffect");
        ownWinEffect->setCompletionCallback([this] { ownWinEffect->setVisible(false); });
        upperLayer->addChild(ownWinEffect, kOwnWinZ);
    }

    const std::string animation = ownWinAnimation(CZelcoMain::instance()->m_countryCode, type);
    // Without a matching animation the node stays hidden, as no completion callback would come to
    // hide it.
    ownWinEffect->setVisible(ownWinEffect->hasAnimation(animation));
    if (ownWinEffect->isVisible())
        ownWinEffect->play(animation, false);
}
