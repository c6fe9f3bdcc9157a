/*
 * Splits the chips of a hand into main and side pots, finds the winners of each and pays them.
 * settle drives it: pots derives the split from what every player has put in, and winnersOf
 * compares the unfolded players who reached a pot's entry. Only settle changes anything, namely
 * stacks and inPot.
 */
#include "server/poker/Hand.h"

#include <algorithm>
#include <set>

namespace server {

rules::BestHand bestHand(const HoleCards& hole, std::span<const POKERCARD> board)
{
    std::array<POKERCARD, 2 + kBoardSize> cards{hole[0], hole[1]};
    std::ranges::copy(board, cards.begin() + hole.size());
    return rules::bestHand(cards);
}

std::vector<Pot> Hand::pots() const
{
    std::set<Chips> entries;
    for (const Contestant& player : m_players)
        if (!player.hasFolded())
            entries.insert(player.inPot);

    std::vector<Pot> pots;
    Chips below = 0;
    // Entries are distinct and ascending, so each pot takes the layer between below and entry.
    // With 50, 100 and 100 in and a folded 30, the pots are 180 (50 + 50 + 50 + 30) and 100.
    for (const Chips entry : entries) {
        // The last pot also takes what folded players put in beyond everyone who is left.
        const bool isLast = entry == *entries.rbegin();
        Pot pot{.entry = entry};
        for (const Contestant& player : m_players)
            pot.amount += std::max<Chips>(0, (isLast ? player.inPot : std::min(player.inPot, entry)) - below);
        pots.push_back(pot);
        below = entry;
    }
    return pots;
}

std::vector<PotResult::Winner> Hand::winnersOf(const Pot& pot) const
{
    const bool isShowdown = contenderCount() > 1;
    std::vector<PotResult::Winner> winners;
    for (const Contestant& player : m_players) {
        if (player.hasFolded() || player.inPot < pot.entry)
            continue;
        // A lone contender wins unseen, so the board may still be incomplete then.
        const rules::BestHand hand = isShowdown ? bestHand(player.hole, board()) : rules::BestHand{};
        if (!winners.empty() && hand.strength > winners.front().hand.strength)
            winners.clear();
        if (winners.empty() || hand.strength == winners.front().hand.strength)
            winners.push_back({.seat = player.seat, .hand = hand});
    }
    return winners;
}

std::vector<PotResult> Hand::settle()
{
    std::vector<PotResult> results;
    for (const Pot& pot : pots()) {
        PotResult result{pot.amount, winnersOf(pot)};
        // At least one, since every entry comes from an unfolded player who put in that much.
        const auto count = std::ssize(result.winners);
        // 100 chips among three winners make 34, 33 and 33: odd chips go to the first in player
        // order.
        Chips oddChips = pot.amount % count;
        for (PotResult::Winner& winner : result.winners) {
            Chips& stack = contestant(winner.seat).stack;
            stack += pot.amount / count + (oddChips-- > 0 ? 1 : 0);
            winner.stackAfter = stack;
        }
        results.push_back(std::move(result));
    }
    // Only after the loop, because winnersOf still compares inPot with the entries.
    for (Contestant& player : m_players)
        player.inPot = 0;
    return results;
}

} // namespace server
