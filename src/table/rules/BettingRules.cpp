/*
 * Turns the numbers of a turn into a button set, a request for a choice made ahead, or amounts for
 * the raise slider and quick buttons. It keeps no state: each result follows from the arguments
 * and the range's fields. Sums and products of chips are taken in 64 bits, since they can exceed
 * an int.
 */
#include "table/rules/BettingRules.h"

#include <algorithm>

namespace rules {

namespace {

constexpr int kFullPercent = 100;

/// A raise is pointless when a call would leave less than a tenth of what is on the table.
bool isCommitted(const TurnOffer& turn)
{
    // With a stack of 1000, a call of 950 and 600 on the table, 50 * 10 is less than 600, so the
    // player is committed.
    return (std::int64_t{turn.stack} - turn.call) * 10 < turn.tableMoney;
}

} // namespace

ButtonSet chooseButtons(const TurnOffer& turn)
{
    const bool raiseIsAllIn = turn.leastRaise >= turn.stack;
    if (turn.call == 0)
        return raiseIsAllIn ? ButtonSet::FoldCheckAllIn : ButtonSet::FoldCheckRaise;
    if (turn.call >= turn.stack)
        return ButtonSet::FoldAllIn;
    // A call that already reaches the largest allowed bet leaves no room for a raise.
    if (std::int64_t{turn.call} + turn.bet == turn.largestBet)
        return ButtonSet::FoldCall;
    return raiseIsAllIn || isCommitted(turn) ? ButtonSet::FoldCallAllIn : ButtonSet::FoldCallRaise;
}

std::optional<ActionRequest> resolvePreAction(PreAction choice, int shownCall, const TurnOffer& turn)
{
    // With a call of 500 and a stack of 300 he owes 300, and only a shown call of 300 matches.
    const int owed = std::min(turn.call, turn.stack);
    if (choice == PreAction::None || (choice == PreAction::CheckOrCallShown && owed != shownCall))
        return std::nullopt;
    // Comes before the fold, so CheckOrFold folds only when there is something to call.
    if (turn.call == 0)
        return ActionRequest{PlayerAction::Check};
    if (choice == PreAction::CheckOrFold)
        return ActionRequest{PlayerAction::Fold};
    return ActionRequest{PlayerAction::Call, owed};
}

std::int64_t RaiseRange::bigBlind() const
{
    // The floor of 1 keeps the divisions and remainders by this value from dividing by zero.
    return std::max<std::int64_t>(std::int64_t{2} * smallBlind, 1);
}

int RaiseRange::clamp(std::int64_t amount) const
{
    // The upper bound is applied last, so most wins when least lies above it.
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(amount, least), most));
}

int RaiseRange::amountAt(int percent) const
{
    // From 200 to 1050 with a big blind of 100, 50 percent is 425 above, cut to 400, which gives
    // 600.
    const std::int64_t above = (std::int64_t{most} - least) * percent / kFullPercent;
    return clamp(least + above / bigBlind() * bigBlind());
}

int RaiseRange::percentOf(int amount) const
{
    if (most <= least)
        return 0;
    return static_cast<int>((std::int64_t{clamp(amount)} - least) * kFullPercent / (std::int64_t{most} - least));
}

int RaiseRange::calculateMoney(std::int64_t amount) const
{
    const std::int64_t rest = amount % bigBlind();
    // With a big blind of 100, 250 becomes 200 and 251 becomes 300.
    const std::int64_t rounded = amount - rest + (rest > bigBlind() / 2 ? bigBlind() : 0);
    return rounded <= most ? static_cast<int>(rounded) : 0;
}

QuickRaises RaiseRange::quickRaises(bool afterRaise, std::int64_t tableMoney) const
{
    const auto offer = [this](std::int64_t amount) {
        const int rounded = calculateMoney(amount);
        return rounded >= least ? rounded : 0;
    };
    if (afterRaise)
        return {most, offer(tableMoney), offer(2 * (tableMoney / 3)), offer(tableMoney / 2)};
    return {most, offer(5 * bigBlind()), offer(4 * bigBlind()), offer(3 * bigBlind())};
}

} // namespace rules
