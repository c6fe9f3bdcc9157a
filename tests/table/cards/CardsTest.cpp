/*
 * Checks the cards on the felt: the pieces that make up a face, dealing to the board, folding,
 * revealing a hand, the banner with the winning hand and the dealer's tip. The tests put nodes on
 * the fixture's felt, advance the game's clock by fractions of a second and look at what is
 * visible. Where an animation runs through the queue, a marker queued behind it shows when the
 * queue has moved on.
 */
#include "engine/scene/Sprite.h"
#include "support/SVar.h"
#include "table/cards/DealerFeeAnim.h"
#include "table/cards/FoldAnim.h"
#include "table/cards/PokerCard.h"
#include "table/cards/PublicCardManager.h"
#include "table/cards/ShowDealCardAnim.h"
#include "table/cards/WinCardType.h"
#include "table/scene/RoomConfig.h"
#include "tests/table/cards/FeltFixture.h"
#include "ui/layout/FrameTables.h"

namespace {

short code(std::string_view card)
{
    return static_cast<short>(rules::parseCard(card).value());
}

class Cards : public FeltFixture {
protected:
    /// The names of the card's visible pieces, from the bottom up.
    static std::string piecesOf(const CPokerCard* card)
    {
        // A piece is recognised by comparing its picture with those in the table of frames, so a
        // hidden child adds nothing. Each child must be a sprite for the cast to hold.
        std::string names;
        for (engine::Node* const child : card->getChildren()) {
            const engine::SpriteFrame frame = static_cast<engine::Sprite*>(child)->getFrame();
            for (const auto& [name, piece] : g_common_card_pin) {
                if (child->isVisible() && frame == tableFrame(g_common_card_pin, name))
                    names += name + " ";
            }
        }
        return names;
    }

    static std::string boardFace(int index)
    {
        // Visibility is checked up through the parents, so a card on a hidden board counts as not
        // shown.
        const engine::Node* const face = findNode("BoardCard" + std::to_string(index));
        return face->isVisibleInTree() ? face->getShownText() : "";
    }
};

} // namespace

TEST_F(Cards, OneCardShowsEveryFaceAndItsBack)
{
    CPokerCard* const card = add(CPokerCard::createCommonCard(0));
    EXPECT_EQ(piecesOf(card), "");
    // There is no check in the loop: the fixture's destructor fails the test if anything was noted
    // as missing along the way.
    for (const POKERCARD face : rules::fullDeck())
        card->ChangePoker(static_cast<short>(face));

    card->ChangePoker(code("Jh"));
    EXPECT_EQ(piecesOf(card), "card_bg.png red_J.png heart_small.png red_prince.png ");
    card->ChangePoker(code("Tc"));
    EXPECT_EQ(piecesOf(card), "card_bg.png black_10.png club_small.png club_big.png ");

    // None of these values is a card. The pieces disappear, but the card still reports the last
    // valid face it was given.
    for (const short noCard : {0, -1, 0x0101}) {
        card->ChangePoker(code("Ad"));
        card->ChangePoker(noCard);
        EXPECT_EQ(piecesOf(card), "");
        EXPECT_EQ(card->GetCardLogic(), code("Ad"));
    }
}

TEST_F(Cards, ABoardCardLandsInItsPlaceAndTellsTheQueueOnlyOnce)
{
    std::string log;
    CPublicCardManager* const board = add(CPublicCardManager::create());
    board->SetTurnCardCallBack([&] { log += 't'; });
    board->GetPublicCard(3)->SetSeqAnimCallBack([&] { log += 'q'; });

    board->TurnCard(1, code("As"), 0);
    // The delay of 0.8 s means this card is still on its way after one second, while the first one
    // already lies open.
    board->TurnCard(3, code("7d"), 0.8f);
    advance(1);
    EXPECT_EQ(boardFace(1), "As");
    EXPECT_EQ(boardFace(3), "");
    // The hint puts cards back in their places, and may come while one flies.
    board->HideWin(3);
    advance(0.7f);
    EXPECT_EQ(boardFace(3), "7d");
    EXPECT_LT((board->GetPublicCard(3)->getPosition() - g_RoomConfig.m_publicCardPos[3]).length(), 0.1f);

    board->TurnCard(3, code("8d"), 0);
    advance(1);
    // Place 3 is dealt to twice, yet there is a single "q": the queue's callback is used up after
    // one call, while the board's callback stays.
    EXPECT_EQ(log, "tqt");
}

TEST_F(Cards, ClearingTheBoardEndsADealUnderWay)
{
    CPublicCardManager* const board = add(CPublicCardManager::create());
    board->TurnCard(1, code("As"), 0.4f);
    step();
    board->HidePublicCards();
    board->RecoverPublicCards();
    board->ShowCard(1, code("2c"));
    // A deal that was merely hidden could still change the scale or turn the card later; full size
    // and no actions show that it has ended.
    EXPECT_EQ(board->GetPublicCard(1)->getScale(), 1);
    EXPECT_EQ(board->GetPublicCard(1)->getActionCount(), 0u);
    EXPECT_EQ(boardFace(1), "2c");
}

TEST_F(Cards, AFoldHoldsTheQueueButMayOutliveIt)
{
    CFoldAnim* const fold = add(CFoldAnim::create(3));
    queue.addAnim(fold);
    watchQueue();
    // The queue is released between 0.6 and 0.9 s after the fold starts.
    advance(0.6f);
    EXPECT_FALSE(queueMovedOn);
    advance(0.3f);
    EXPECT_TRUE(queueMovedOn);

    // The end of the abandoned flight must not be taken for the end of the next fold.
    queue.addAnim(fold);
    advance(0.5f);
    queue.clear();
    queue.addAnim(add(CFoldAnim::create(4)));
    watchQueue();
    // The first flight is now 1 s old and would have ended, while the new fold is only 0.5 s old.
    // Only an end credited to the wrong fold could move the queue on.
    advance(0.5f);
    EXPECT_FALSE(queueMovedOn);
}

TEST_F(Cards, ARevealEndsWithBothCardsOpenUnlessItIsCutShort)
{
    const std::array backs{add(engine::Node::create()), add(engine::Node::create())};
    const std::array cards{add(engine::Node::create()), add(engine::Node::create())};
    CShowDealCardAnim reveal;
    const auto play = [&] {
        // Only the first card gets this scale, but the second is expected to end with it too: the
        // reveal applies the first card's scale to both.
        cards[0]->setScale(0.8f);
        for (engine::Node* const card : cards)
            card->setVisible(false);
        reveal.play(backs[0], backs[1], cards[0], cards[1], false);
    };

    play();
    advance(1);
    EXPECT_FALSE(backs[1]->isVisible());
    EXPECT_TRUE(cards[1]->isVisible());
    EXPECT_FLOAT_EQ(cards[1]->getScaleX(), 0.8f);

    play();
    advance(0.2f);
    // Cut short at 0.2 s, the reveal must not open the cards later, and the felt must hold just
    // the four nodes added above.
    reveal.release();
    advance(1);
    EXPECT_FALSE(cards[0]->isVisible());
    EXPECT_EQ(felt->getChildren().size(), 4u);
}

TEST_F(Cards, TheBannerShowsTheLatestNamedHand)
{
    CWinCardType* const banner = add(CWinCardType::create());
    banner->setName("Banner");
    banner->ShowCardType({1, 0, 0, 0, 3, code("2s"), code("2d"), code("9c"), code("5h"), code("3s")});
    banner->ShowCardType({1, 0, 0, 0, 6, code("Ts"), code("Jd"), code("Qc"), code("Kh"), code("As")});
    // A hand without a type changes nothing, so the banner keeps the straight, which has itself
    // replaced the hand before it.
    banner->ShowCardType({});
    EXPECT_EQ(textOf("Banner"), "Straight\n10\nJ\nQ\nK\nA");
}

TEST_F(Cards, ATipShowsItsAmountAndRemovesItself)
{
    CDealerFeeAnim* const tip = add(CDealerFeeAnim::create());
    tip->setName("Tip");
    icSVar params;
    params["ChipChouMa"] = 25'000;
    tip->Play(params);
    // The tip is still up at 2.3 s and has removed itself by 2.7 s.
    advance(2.3f);
    EXPECT_EQ(textOf("Tip"), "25000");
    advance(0.4f);
    EXPECT_FALSE(findNode("Tip"));
}
