#include "table/rules/HandEvaluator.h"

#include "tests/table/rules/Cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_set>

using rules::HandType;

TEST(HandEvaluator, GivesTheKnownCountsOverAllFiveCardHands)
{
    const auto deck = rules::fullDeck();
    int counts[12] = {};
    std::unordered_set<rules::HandStrength> distinct;
    for (int a = 0; a < 52; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d)
                    for (int e = 0; e < d; ++e) {
                        const POKERCARD hand[] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        const auto strength = rules::handStrength(hand);
                        ++counts[static_cast<int>(rules::typeOf(strength))];
                        distinct.insert(strength);
                    }
    EXPECT_EQ(counts[1] + counts[2], 1'302'540);
    EXPECT_EQ(std::vector(counts + 3, counts + 12),
              (std::vector{1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4}));
    EXPECT_EQ(distinct.size(), 7'462u);
}

TEST(HandEvaluator, SevenCardsAreWorthTheirBestFive)
{
    auto deck = rules::fullDeck();
    std::mt19937 generator(7);
    for (int round = 0; round < 10'000; ++round) {
        std::ranges::shuffle(deck, generator);
        const std::vector seven(deck.begin(), deck.begin() + 7);
        rules::HandStrength best = 0;
        for (int a = 0; a < 7; ++a)
            for (int b = 0; b < a; ++b) {
                auto five = seven;
                five[a] = five[b] = rules::kNoCard;
                best = std::max(best, rules::handStrength(five));
            }
        const auto hand = rules::bestHand(seven);
        ASSERT_EQ(hand.strength, best);
        ASSERT_EQ(rules::handStrength(hand.cards), best);
    }
}

TEST(HandEvaluator, OrdersHandsByRankThenKicker)
{
    const char* ascending[] = {"Td 9c 8h 7s 5d", "Jd 5c 4h 3s 2d", "2d 2c Ah Ks Qd", "3d 3c 5h 4s 2d",
                               "3d 3c 6h 4s 2d", "Kd Kc Qh Qs Ad", "Ad Ac 2h 2s 3d", "2d 2c 2h 4s 3d",
                               "Ad 2c 3h 4s 5d", "2c 3h 4s 5d 6d", "Ad Kc Qh Js Td", "7d 5d 4d 3d 2d",
                               "2d 2c 2h As Ad", "3d 3c 3h 2s 2d", "2d 2c 2h 2s 3d", "Ad 2d 3d 4d 5d"};
    for (std::size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(rules::handStrength(cards(ascending[i - 1])), rules::handStrength(cards(ascending[i])))
            << ascending[i];
}

TEST(HandEvaluator, PicksTheBestFiveInTheirOrder)
{
    const struct {
        const char* held;
        HandType type;
        const char* best;
    } cases[] = {
        {"- -", HandType::NoHand, "- - - - -"},
        {"9c Td", HandType::NoHand, "Td 9c - - -"},
        {"2c Jd", HandType::HighCard, "Jd 2c - - -"},
        {"4c 4d - - - - -", HandType::OnePair, "4c 4d - - -"},
        {"Kc Kd 9h 9s 7c 7d 2h", HandType::TwoPair, "Kc Kd 9h 9s 7c"},
        {"5c 5d 5h As 9c 7d 2h", HandType::ThreeOfAKind, "5c 5d 5h As 9c"},
        {"Ac 2d 3h 4s 5c", HandType::Straight, "5c 4s 3h 2d Ac"},
        {"9c 8d 7h 7s 6c 5d 5h", HandType::Straight, "9c 8d 7s 6c 5d"},
        {"2h Kh 9h 4h Jh 7h Ks", HandType::Flush, "Kh Jh 9h 7h 4h"},
        {"Kc Kd Kh 5s 5c 5d 2h", HandType::FullHouse, "Kc Kd Kh 5s 5c"},
        {"Ac 3d 3h 3s 3c Kd Kh", HandType::FourOfAKind, "3s 3c 3d 3h Ac"},
        {"As 2s 3s 4s 5s 6d Ad", HandType::StraightFlush, "5s 4s 3s 2s As"},
        {"Th Jh Qh Kh Ah 9h Ac", HandType::RoyalFlush, "Ah Kh Qh Jh Th"},
    };
    for (const auto& [held, type, best] : cases) {
        const auto hand = rules::bestHand(cards(held));
        EXPECT_EQ(hand.type, type) << held;
        EXPECT_EQ(std::vector(hand.cards.begin(), hand.cards.end()), cards(best)) << held;
    }
    const POKERCARD undealt[] = {0xFFFF, 0x050E, 0x010F, 0x0101};
    EXPECT_EQ(rules::bestHand(undealt).cards[0], rules::kNoCard);
}
