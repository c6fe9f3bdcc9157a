/*
 * Completes a partly fixed deal and supplies the dice for other server code; the same generator
 * state and fixed cards give the same deal.
 */
#include "server/poker/Deal.h"

namespace server {

Deal completeDeal(Deal stacked, Generator& generator)
{
    std::vector<POKERCARD> deck = rules::fullDeck();

    const auto forEachPlace = [&stacked](auto&& visit) {
        for (int seat = 1; seat <= kMaxSeats; ++seat)
            for (POKERCARD& card : stacked.hole[seat])
                visit(card);
        for (POKERCARD& card : stacked.board)
            visit(card);
    };
    // All fixed cards leave the deck before the first draw, so none can be dealt twice.
    forEachPlace([&deck](POKERCARD card) {
        if (card != rules::kNoCard)
            std::erase(deck, card);
    });
    forEachPlace([&](POKERCARD& card) {
        if (card != rules::kNoCard)
            return;
        // Swapping the pick with the last card lets it be removed without moving the others.
        std::swap(deck[roll(generator, 0, static_cast<int>(deck.size()) - 1)], deck.back());
        card = deck.back();
        deck.pop_back();
    });
    return stacked;
}

int roll(Generator& generator, int low, int high)
{
    return std::uniform_int_distribution(low, high)(generator);
}

} // namespace server
