#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A card as it travels on the wire: the suit in the high byte, the rank in the low byte.
using POKERCARD = std::uint16_t;

namespace rules {

enum class Suit { Diamonds = 1, Clubs = 2, Hearts = 3, Spades = 4 };

constexpr POKERCARD kNoCard = 0;
constexpr int kSuitCount = 4;
constexpr int kDeuce = 2;
constexpr int kJack = 11;
constexpr int kAce = 14;

constexpr POKERCARD makeCard(int rank, Suit suit)
{
    return static_cast<POKERCARD>(static_cast<int>(suit) << 8 | rank);
}

constexpr int rankOf(POKERCARD card)
{
    return card & 0xFF;
}

constexpr Suit suitOf(POKERCARD card)
{
    return static_cast<Suit>(card >> 8);
}

/// False for both ways of saying "no card" (0 and -1) and for any other code that names none.
constexpr bool isRealCard(POKERCARD card)
{
    return rankOf(card) >= kDeuce && rankOf(card) <= kAce && suitOf(card) >= Suit::Diamonds &&
           suitOf(card) <= Suit::Spades;
}

constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "dchs";

/// Reads the usual short form, such as "As" or "Td".
constexpr std::optional<POKERCARD> parseCard(std::string_view text)
{
    if (text.size() != 2)
        return std::nullopt;
    const auto rank = kRankLetters.find(text[0]);
    const auto suit = kSuitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    return makeCard(static_cast<int>(rank) + kDeuce, static_cast<Suit>(suit + 1));
}

/// Writes that form of a real card.
inline std::string cardText(POKERCARD card)
{
    return {kRankLetters.at(rankOf(card) - kDeuce), kSuitLetters.at(static_cast<std::size_t>(suitOf(card)) - 1)};
}

inline std::vector<POKERCARD> fullDeck()
{
    std::vector<POKERCARD> deck;
    for (int suit = 1; suit <= kSuitCount; ++suit)
        for (int rank = kDeuce; rank <= kAce; ++rank)
            deck.push_back(makeCard(rank, static_cast<Suit>(suit)));
    return deck;
}

} // namespace rules
