#include "table/rules/HandEvaluator.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace rules {
namespace {

// A set of ranks has one bit for each, the deuce lowest. Two sets of the same size then compare as poker compares
// them, so a strength is just the type followed by the ranks that decide first and the ranks that break a tie.
using Ranks = std::uint32_t;

constexpr int kRankCount = 13;
constexpr Ranks kAllRanks = (1u << kRankCount) - 1;
constexpr int kHandSize = 5;
constexpr int kWheelTop = 5;
constexpr std::size_t kMostCards = 7;

/// The real cards among those asked about, in a buffer of their own: a hand is ranked too often to ask the heap.
struct Cards {
    std::array<POKERCARD, kMostCards> buffer{};
    std::size_t size = 0;

    auto begin() { return buffer.begin(); }
    auto end() { return buffer.begin() + static_cast<std::ptrdiff_t>(size); }
    auto begin() const { return buffer.begin(); }
    auto end() const { return buffer.begin() + static_cast<std::ptrdiff_t>(size); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

    template <class Predicate>
    void eraseIf(Predicate predicate)
    {
        size = static_cast<std::size_t>(std::remove_if(begin(), end(), predicate) - begin());
    }
};

/// The number of ranks in a set. The processors that the game is built for need not count bits in one instruction,
/// and the library's call for it took a sixth of the time of a whole ranking.
constexpr int countOf(Ranks ranks)
{
    ranks -= ranks >> 1 & 0x55555555u;
    ranks = (ranks & 0x33333333u) + (ranks >> 2 & 0x33333333u);
    return static_cast<int>(((ranks + (ranks >> 4)) & 0x0F0F0F0Fu) * 0x01010101u >> 24);
}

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
    for (int surplus = countOf(ranks) - count; surplus > 0; --surplus)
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

std::optional<Suit> flushSuit(const Cards& cards)
{
    int counts[kSuitCount + 1] = {};
    for (const POKERCARD card : cards)
        ++counts[static_cast<int>(suitOf(card))];
    // Seven cards hold at most one suit five times.
    for (int suit = 1; suit <= kSuitCount; ++suit)
        if (counts[suit] >= kHandSize)
            return static_cast<Suit>(suit);
    return std::nullopt;
}

/// Highest rank first. The order among equal ranks decides which of two equal cards is lit on the table.
void sortByRank(Cards& cards, std::optional<Suit> flush)
{
    // A card of the flush goes before another of its rank.
    std::array<int, kMostCards> keys{};
    for (std::size_t i = 0; i < cards.size; ++i)
        keys[i] = rankOf(cards.buffer[i]) << 1 | (suitOf(cards.buffer[i]) == flush);
    for (std::size_t place = 0; place < cards.size; ++place) {
        std::size_t highest = place;
        for (std::size_t i = place + 1; i < cards.size; ++i)
            if (keys[i] > keys[highest])
                highest = i;
        std::swap(keys[place], keys[highest]);
        std::swap(cards.buffer[place], cards.buffer[highest]);
    }
}

std::array<POKERCARD, kHandSize> pickStraight(const Cards& sorted, int top)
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

std::array<POKERCARD, kHandSize> pickByRanks(const Cards& sorted, Ranks leading, Ranks kickers)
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
        if (countOf(suited) >= kHandSize)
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
    // Not std::has_single_bit, which counts the bits (see countOf).
    if (heldTwice && !(heldTwice & (heldTwice - 1)))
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
    Cards sorted;
    for (const POKERCARD card : cards)
        if (isRealCard(card) && sorted.size < kMostCards)
            sorted.buffer[sorted.size++] = card;

    const HandStrength strength = handStrength({sorted.begin(), sorted.end()});
    const HandType type = typeOf(strength);
    const Ranks leading = strength >> kRankCount & kAllRanks;

    const std::optional<Suit> flush = flushSuit(sorted);
    sortByRank(sorted, flush);
    if (type == HandType::Flush || type >= HandType::StraightFlush)
        sorted.eraseIf([&](POKERCARD card) { return suitOf(card) != flush; });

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
