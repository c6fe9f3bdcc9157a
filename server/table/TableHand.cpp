/*
 * Runs a hand as a chain of timed stages: step fires the current one when its deadline has come,
 * and the handler schedules the next. Prompt and AwaitMove alternate while somebody has to act;
 * then the bets are swept, and NextStreet either deals and returns to Prompt or leads to the
 * showdown. Requests and timeouts both end in play, which applies the move, announces it and
 * replaces the pending deadline.
 */
#include "server/table/Table.h"

#include "server/table/Pace.h"

namespace server {
namespace {

Time pauseAfter(Action action)
{
    return action == Action::Fold ? pace::kFold : action == Action::Check ? pace::kCheck : pace::kBet;
}

} // namespace

void Table::step()
{
    if (m_context.now >= m_deadline)
        advance();
}

void Table::schedule(Stage stage, Time pause)
{
    m_stage = stage;
    m_deadline = m_context.now + pause;
}

void Table::advance()
{
    switch (m_stage) {
    case Stage::Deal: return deal();
    // No turn means that the betting round is over. When nobody can bet any more, the remaining
    // streets therefore run through the same stages without a prompt.
    case Stage::Prompt: return m_hand->turn() ? prompt() : sweepBets();
    case Stage::AwaitMove: return moveForAbsentee();
    case Stage::NextStreet: return m_hand->hasNextStreet() ? nextStreet() : showDown();
    case Stage::Payout: return payOut();
    case Stage::ClearUp: return clearUp();
    }
}

void Table::deal()
{
    arrangeBots();

    // Whoever has lost his link keeps his seat for a while, but is not made to post blinds.
    std::map<int, Chips> stacks;
    // The test for bots comes first because they have no visitor entry, and at would throw for
    // them.
    for (const auto& [number, seat] : m_seats)
        if (seat.account->isBot || m_visitors.at(seat.account->id).seesTable)
            stacks[number] = seat.stack;

    Rigging& rigging = m_context.rigging;
    // An empty handsLeft sets no limit, while 0 pauses dealing. The table then tries again after
    // each short wait.
    if (stacks.size() < 2 || rigging.handsLeft == 0)
        return schedule(Stage::Deal, pace::kBetweenHands);
    if (rigging.handsLeft)
        --*rigging.handsLeft;

    // The next participant after the old button, or the first one if none follows: with seats 2, 5
    // and 7, the button goes from 5 to 7 and from 7 to 2. A rigged button is used once, as the
    // exchange clears it.
    const auto button = stacks.lower_bound(std::exchange(rigging.button, {}).value_or(m_button + 1));
    m_button = (button != stacks.end() ? button : stacks.begin())->first;
    ++m_handNumber;
    m_hand.emplace(stacks, m_button, m_setup.stakes.smallBlind,
                   completeDeal(takeNext(rigging.deals).value_or(Deal{}), m_generator));
    for (const auto& [seat, stack] : stacks)
        m_seats.at(seat).isDealtIn = true;

    // The pause grows with the players: for six it is 700 + 6 * 160 = 1,660 ms.
    schedule(Stage::Prompt, pace::kDeal + std::ssize(stacks) * pace::kDealPerPlayer);
    announceHand();
}

void Table::announceHand()
{
    Message start(Command::HandStart);
    start.byte(TablePhase::Started).int32(m_handNumber).byte(m_button).byte(m_hand->players().size());
    for (const Contestant& player : m_hand->players())
        start.byte(player.seat)
            .int32(player.stack)
            .int32(player.bet)
            .int64(moneyOf(player.seat))
            .int16(player.lastAction);
    broadcast(start);

    // Hole cards go to their owner alone and so must never be part of the broadcast above.
    for (const Contestant& player : m_hand->players())
        send(*m_seats.at(player.seat).account,
             Message(Command::HoleCards).byte(player.seat).int16(player.hole[0]).int16(player.hole[1]));
}

void Table::prompt()
{
    const int seat = m_hand->turn()->seat;
    const Time turnTime = std::chrono::seconds(m_setup.turnSeconds);
    // The full turn time even for a bot that will move sooner, as snapshots compute the countdown
    // from it.
    m_turnEndsAt = m_context.now + turnTime;

    const std::optional<BotOrder> order = orderFor(seat);
    // A stalling bot gets a person's deadline, so it uses up the whole countdown.
    if (!hasBotIn(seat) || (order && order->kind == BotOrder::Kind::Stall))
        schedule(Stage::AwaitMove, turnTime + pace::kTurnGrace);
    else if (order)
        schedule(Stage::AwaitMove, pace::kQuickestThought);
    else
        schedule(Stage::AwaitMove, std::chrono::milliseconds(roll(m_generator, pace::kQuickestThought.count(),
                                                                  pace::kLongestThought.count())));
    broadcast(turnMessage());
}

Message Table::turnMessage() const
{
    const Turn& turn = *m_hand->turn();
    return Message(Command::NextToAct).byte(turn.seat).int32(turn.call).int32(turn.minRaise).int32(turn.maxRaise);
}

std::optional<BotOrder> Table::orderFor(int seat) const
{
    const Rigging& rigging = m_context.rigging;
    const auto orders = rigging.botOrders.find(seat);
    // Only looks at the front order, so prompt and the later move see the same one. A seat without
    // queued orders follows the general policy, which may be empty too.
    return orders != rigging.botOrders.end() && !orders->second.empty() ? orders->second.front() : rigging.botPolicy;
}

void Table::requestMove(int seat, Move move)
{
    // A move out of turn is ignored, since seatToAct is 0 outside AwaitMove. A move that the hand
    // rejects leaves the deadline alone and gets the limits sent again.
    if (seat == seatToAct() && !play(move))
        send(*m_seats.at(seat).account, turnMessage());
}

/// The move of a bot that has done thinking, or of a person whose time is up.
void Table::moveForAbsentee()
{
    const Turn turn = *m_hand->turn();
    if (!hasBotIn(turn.seat)) {
        play(turn.checkOrFold());
        return;
    }
    const std::optional<BotOrder> order = orderFor(turn.seat);
    // The order is used up only now, after it was copied. For a seat without orders this creates
    // an empty queue, which orderFor treats like a missing one.
    takeNext(m_context.rigging.botOrders[turn.seat]);
    play(order ? obey(*order, turn) : chooseMove(*m_hand, m_generator));
}

bool Table::play(Move move)
{
    // Fetched before the move, because afterwards the turn belongs to somebody else. The reference
    // shows the new stack, so the old one is copied for the difference.
    const Contestant& player = m_hand->player(m_hand->turn()->seat);
    const Chips stackBefore = player.stack;
    if (!m_hand->play(move))
        return false;
    announceMove(player.seat, stackBefore - player.stack);
    schedule(Stage::Prompt, pauseAfter(player.lastAction));
    return true;
}

void Table::announceMove(int seat, Chips added)
{
    const Contestant& player = m_hand->player(seat);
    Message message(Command::PlayerActed);
    message.byte(seat).byte(player.lastAction).int32(added).int32(player.stack).int32(player.bet);
    broadcast(message.int64(moneyOf(seat)));
}

void Table::giveUpHand(int seat)
{
    // With no betting left he has nothing to fold to: the rest is played out at once, and he takes what he wins.
    if (isContending(seat) && m_hand->isDecided()) {
        // Fires the stages without waiting for their deadlines and stops before clearUp, which
        // keeps its normal pause.
        while (m_stage != Stage::ClearUp)
            advance();
        return;
    }

    ++m_seats.at(seat).account->losses;
    if (!isContending(seat))
        return;
    const std::optional<Turn> turnBefore = m_hand->turn();
    m_hand->forfeit(seat);
    announceMove(seat, 0);
    // He may leave out of turn. If the turn is unaffected, whoever is thinking keeps his
    // countdown; in other stages the scheduled step goes ahead as planned.
    if (m_stage == Stage::AwaitMove && m_hand->turn() != turnBefore)
        schedule(Stage::Prompt, pace::kFold);
}

void Table::sweepBets()
{
    // Closing the round may refund a seat, so it comes before the pots are written.
    if (const std::optional<int> refunded = m_hand->closeRound())
        announceStack(*refunded);
    Message message(Command::RoundOver);
    writePots(message.byte(phase()));
    broadcast(message);
    schedule(Stage::NextStreet, pace::kSweep);
}

void Table::nextStreet()
{
    // Counted before dealing so that only new cards are sent: three on the flop, then one each
    // time.
    const std::size_t shown = m_hand->board().size();
    m_hand->dealStreet();

    const bool isFlop = phase() == TablePhase::Flop;
    Message message(isFlop ? Command::Flop : phase() == TablePhase::Turn ? Command::Turn : Command::River);
    for (const POKERCARD card : m_hand->board().subspan(shown))
        message.int16(card);
    broadcast(message);
    schedule(Stage::Prompt, isFlop ? pace::kFlop : pace::kTurnOrRiver);
}

} // namespace server
