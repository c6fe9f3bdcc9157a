/*
 * Picks moves for bots, by their own judgement in `chooseMove` or on an order in `obey`. The cards
 * are scored as confidence, by one formula before the flop and another after it, and a random
 * swing blurs the score that decides between raising, calling and giving up. Raises from both
 * paths go through `raiseTo`, which keeps them within the limits of the turn.
 */
#include "server/poker/BotPlay.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

using rules::HandType;
using rules::rankOf;
using rules::suitOf;

// Confidence runs from 0 (hopeless) to 100 (unbeatable).
constexpr int kRaiseConfidence = 68;
constexpr int kReraiseConfidence = 84;
constexpr int kMoodSwing = 9;
constexpr int kBluffPercent = 8;

// A pair of rank 10 gives 45 + 70 / 2 = 80; a suited 10 and 9 give 30 + 18 + 8 + 6 - 2 = 60.
int preflopConfidence(const HoleCards& hole)
{
    const int high = std::max(rankOf(hole[0]), rankOf(hole[1]));
    const int low = std::min(rankOf(hole[0]), rankOf(hole[1]));
    if (high == low)
        return 45 + 7 * high / 2;
    const int suited = suitOf(hole[0]) == suitOf(hole[1]) ? 8 : 0;
    const int connected = high - low <= 2 ? 6 : 0;
    return 3 * high + 2 * low + suited + connected - 2;
}

bool hasFlushDraw(const HoleCards& hole, std::span<const POKERCARD> board)
{
    const auto suit = suitOf(hole[0]);
    return board.size() < kBoardSize &&
           std::ranges::count(hole, suit, suitOf) + std::ranges::count(board, suit, suitOf) == 4;
}

int postflopConfidence(const HoleCards& hole, std::span<const POKERCARD> board)
{
    const rules::BestHand hand = bestHand(hole, board);
    const HandType shared = std::max(rules::typeOf(rules::handStrength(board)), HandType::HighCard);
    // A type that the board has by itself helps everyone alike, so only a draw or high cards
    // count.
    if (hand.type <= shared)
        return hasFlushDraw(hole, board) ? 52 : 8 + rankOf(hole[0]) + rankOf(hole[1]);

    // Two pair with one of them on the board is no better than a pair.
    if (hand.type == HandType::OnePair || (hand.type == HandType::TwoPair && shared == HandType::OnePair)) {
        const bool isTopPair = rankOf(hand.cards[0]) >= rankOf(std::ranges::max(board, {}, rankOf));
        return (isTopPair ? 56 : 42) + rankOf(hand.cards[0]);
    }
    return 62 + 4 * static_cast<int>(hand.type);
}

Move raiseTo(Chips total, const Turn& turn)
{
    // `Hand::turnOf` never sets minRaise above maxRaise, as std::clamp requires.
    return turn.mayRaise ? Move{Action::Raise, std::clamp(total, turn.minRaise, turn.maxRaise)} : turn.checkOrCall();
}

} // namespace

Move chooseMove(const Hand& hand, Generator& generator)
{
    const Turn& turn = *hand.turn();
    const Contestant& me = hand.player(turn.seat);
    const int confidence =
        (hand.board().empty() ? preflopConfidence(me.hole) : postflopConfidence(me.hole, hand.board())) +
        roll(generator, -kMoodSwing, kMoodSwing);

    const bool facesRaise = turn.call > hand.bigBlind();
    const bool bluffs = turn.call == 0 && roll(generator, 1, 100) <= kBluffPercent;
    if (bluffs || confidence >= (facesRaise ? kReraiseConfidence : kRaiseConfidence)) {
        // The pot is taken as it would be after the call. With a bet of 20, a call of 40, a pot of
        // 240 and a roll of 55 the total is 20 + 40 + 132 = 192, cut to 180 for a big blind of 20.
        Chips pot = turn.call;
        for (const Contestant& player : hand.players())
            pot += player.inPot + player.bet;
        const Chips total = me.bet + turn.call + pot * roll(generator, 40, 85) / 100;
        return raiseTo(total - total % hand.bigBlind(), turn);
    }

    // The more of his stack a call costs, the surer he wants to be.
    const double share = static_cast<double>(turn.call) / static_cast<double>(me.stack);
    // Calling a quarter of the stack takes 38 + 42 * 0.5 = 59, and the whole stack 80. With
    // nothing to call both branches check.
    return confidence >= 38 + 42 * std::sqrt(share) ? turn.checkOrCall() : turn.checkOrFold();
}

Move obey(const BotOrder& order, const Turn& turn)
{
    switch (order.kind) {
    case BotOrder::Kind::Fold: return {Action::Fold};
    case BotOrder::Kind::Call: return turn.checkOrCall();
    case BotOrder::Kind::Raise: return raiseTo(order.amount, turn);
    case BotOrder::Kind::AllIn: return raiseTo(turn.maxRaise, turn);
    case BotOrder::Kind::Stall: break;
    }
    return turn.checkOrFold();
}

} // namespace server
