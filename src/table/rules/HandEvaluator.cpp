#include "table/rules/HandEvaluator.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

namespace rules {
namespace {

// A set of ranks has one bit for each, the deuce lowest. Two sets of the same size then compare as poker compares
// them, so a strength is just the type followed by the ranks that decide first and the ranks that break a tie.
using Ranks = std::uint32_t;

constexpr int kRankCount = 13;
constexpr Ranks kAllRanks = (1u << kRankCount) - 1;
constexpr int kHandSize = 5;
constexpr int kWheelTop = 5;

constexpr Ranks rankBit(int rank)
{
    return 1u << (rank - kDeuce);
}

int highestRank(Ranks ranks)
{
    return static_cast<int>(std::bit_width(ranks)) - 1 + kDeuce;
}

Ranks highest(Ranks ranks, int count)
{
    for (int surplus = std::popcount(ranks) - count; surplus > 0; --surplus)
        ranks &= ranks - 1;
    return ranks;
}

/// The top rank of the highest straight, as a set; empty when there is none.
Ranks straightTop(Ranks ranks)
{
    const Ranks withLowAce = ranks << 1 | ranks >> (kRankCount - 1);
    const Ranks starts = withLowAce & withLowAce >> 1 & withLowAce >> 2 & withLowAce >> 3 & withLowAce >> 4;
    return std::bit_floor(starts) << (kWheelTop - kDeuce);
}

HandStrength pack(HandType type, Ranks leading, Ranks kickers = 0)
{
    return static_cast<HandStrength>(type) << 2 * kRankCount | leading << kRankCount | kickers;
}

HandStrength flushStrength(Ranks suited)
{
    if (const Ranks top = straightTop(suited))
        return pack(top == rankBit(kAce) ? HandType::RoyalFlush : HandType::StraightFlush, top);
    return pack(HandType::Flush, highest(suited, kHandSize));
}

std::optional<Suit> flushSuit(const std::vector<POKERCARD>& cards)
{
    for (const POKERCARD card : cards)
        if (std::ranges::count(cards, suitOf(card), suitOf) >= kHandSize)
            return suitOf(card);
    return std::nullopt;
}

/// Highest rank first. The order among equal ranks decides which of two equal cards is lit on the table.
void sortByRank(std::vector<POKERCARD>& cards, std::optional<Suit> flush)
{
    const auto order = [flush](POKERCARD card) { return std::pair(rankOf(card), suitOf(card) == flush); };
    for (auto place = cards.begin(); place != cards.end(); ++place)
        std::iter_swap(place, std::ranges::max_element(place, cards.end(), {}, order));
}

std::array<POKERCARD, kHandSize> pickStraight(const std::vector<POKERCARD>& sorted, int top)
{
    std::array<POKERCARD, kHandSize> picked{};
    const int bottom = std::max(top - (kHandSize - 1), kDeuce);
    for (int i = 0; i < kHandSize; ++i) {
        const int rank = top - i;
        if (rank > bottom)
            picked[i] = *std::ranges::find(sorted.rbegin(), sorted.rend(), rank, rankOf);
        else
            picked[i] = *std::ranges::find(sorted, rank == bottom ? rank : kAce, rankOf);
    }
    return picked;
}

std::array<POKERCARD, kHandSize> pickByRanks(const std::vector<POKERCARD>& sorted, Ranks leading, Ranks kickers)
{
    std::array<POKERCARD, kHandSize> picked{};
    int count = 0;
    for (const Ranks ranks : {leading, kickers})
        for (const POKERCARD card : sorted)
            if (count < kHandSize && (ranks & rankBit(rankOf(card))))
                picked[count++] = card;
    return picked;
}

} // namespace

HandStrength handStrength(std::span<const POKERCARD> cards)
{
    Ranks bySuit[kSuitCount] = {};
    for (const POKERCARD card : cards)
        if (isRealCard(card))
            bySuit[static_cast<int>(suitOf(card)) - 1] |= rankBit(rankOf(card));

    // Seven cards cannot hold a flush together with a full house or four of a kind.
    for (const Ranks suited : bySuit)
        if (std::popcount(suited) >= kHandSize)
            return flushStrength(suited);

    const auto [d, c, h, s] = bySuit;
    const Ranks held = d | c | h | s;
    const Ranks heldTwice = (d & c) | (h & s) | ((d | c) & (h | s));
    const Ranks heldThrice = (d & c & (h | s)) | (h & s & (d | c));
    const Ranks triple = std::bit_floor(heldThrice);

    if (const Ranks four = d & c & h & s)
        return pack(HandType::FourOfAKind, four, std::bit_floor(held ^ four));
    if (triple && heldTwice != triple)
        return pack(HandType::FullHouse, triple, std::bit_floor(heldTwice ^ triple));
    if (const Ranks top = straightTop(held))
        return pack(HandType::Straight, top);
    if (triple)
        return pack(HandType::ThreeOfAKind, triple, highest(held ^ triple, 2));
    if (std::has_single_bit(heldTwice))
        return pack(HandType::OnePair, heldTwice, highest(held ^ heldTwice, 3));
    if (const Ranks pairs = highest(heldTwice, 2))
        return pack(HandType::TwoPair, pairs, std::bit_floor(held ^ pairs));
    return pack(held >= rankBit(kJack) ? HandType::HighCard : HandType::NoHand, highest(held, kHandSize));
}

HandType typeOf(HandStrength strength)
{
    return static_cast<HandType>(strength >> 2 * kRankCount);
}

BestHand bestHand(std::span<const POKERCARD> cards)
{
    const HandStrength strength = handStrength(cards);
    const HandType type = typeOf(strength);
    const Ranks leading = strength >> kRankCount & kAllRanks;

    std::vector<POKERCARD> sorted(cards.begin(), cards.end());
    std::erase_if(sorted, [](POKERCARD card) { return !isRealCard(card); });
    const std::optional<Suit> flush = flushSuit(sorted);
    sortByRank(sorted, flush);
    if (type == HandType::Flush || type >= HandType::StraightFlush)
        std::erase_if(sorted, [&](POKERCARD card) { return suitOf(card) != flush; });

    const bool isRun = type == HandType::Straight || type >= HandType::StraightFlush;
    return {type, strength,
            isRun ? pickStraight(sorted, highestRank(leading)) : pickByRanks(sorted, leading, strength & kAllRanks)};
}

int madeCardCount(HandType type)
{
    switch (type) {
    case HandType::NoHand:
    case HandType::HighCard: return 0;
    case HandType::OnePair: return 2;
    case HandType::ThreeOfAKind: return 3;
    case HandType::TwoPair:
    case HandType::FourOfAKind: return 4;
    default: return kHandSize;
    }
}

} // namespace rules
