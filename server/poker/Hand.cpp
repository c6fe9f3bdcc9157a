/*
 * Runs the betting of one hand. A move is checked against `m_turn`, changes the bets through
 * `putIn`, and then has `passTurnFrom` look for the next player to whom `turnOf` gives something
 * to decide. When it finds none the round is over: `closeRound` collects the bets, and
 * `dealStreet` opens the next round.
 */
#include "server/poker/Hand.h"

#include <algorithm>

namespace server {
namespace {
constexpr std::size_t kFlopSize = 3;
}

Hand::Hand(const std::map<int, Chips>& stacks, int button, Chips smallBlind, const Deal& deal)
    : m_board(deal.board), m_bigBlind(2 * smallBlind), m_betToMatch(m_bigBlind), m_fullRaise(m_bigBlind)
{
    for (const auto& [seat, stack] : stacks)
        m_players.push_back({.seat = seat, .stack = stack, .hole = deal.hole.at(seat)});
    // The map yields seats in rising order, which upper_bound relies on. Seats 2, 5 and 7 with the
    // button at 5 become 7, 2, 5.
    std::ranges::rotate(m_players, std::ranges::upper_bound(m_players, button, {}, &Contestant::seat));

    // Heads-up the button posts the small blind, and so acts first before the flop and last after it.
    const std::size_t small = m_players.size() == 2 ? 1 : 0;
    const std::size_t big = (small + 1) % m_players.size();
    // A stack shorter than its blind goes all in, while the bet to match stays a full big blind.
    putIn(m_players[small], smallBlind);
    m_players[small].lastAction = Action::SmallBlind;
    putIn(m_players[big], m_bigBlind);
    m_players[big].lastAction = Action::BigBlind;
    passTurnFrom(big + 1);
}

const Contestant& Hand::player(int seat) const
{
    return *std::ranges::find(m_players, seat, &Contestant::seat);
}

Contestant& Hand::contestant(int seat)
{
    return *std::ranges::find(m_players, seat, &Contestant::seat);
}

int Hand::contenderCount() const
{
    int count = 0;
    for (const Contestant& player : m_players)
        count += !player.hasFolded();
    return count;
}

bool Hand::play(Move move)
{
    if (!m_turn)
        return false;
    Contestant& player = m_players[m_actor];

    // A player who cannot cover the bet has only an all-in button, which sends his call as a raise.
    if (move.action == Action::Raise && m_turn->call == player.stack && move.amount == m_turn->maxRaise)
        move = m_turn->checkOrCall();

    switch (move.action) {
    case Action::Fold: break;
    case Action::Check:
    case Action::Call:
        if ((move.action == Action::Call ? move.amount : 0) != m_turn->call)
            return false;
        // A call of 0 is recorded as a check.
        move = m_turn->checkOrCall();
        putIn(player, move.amount);
        break;
    case Action::Raise:
        if (!m_turn->mayRaise || move.amount < m_turn->minRaise || move.amount > m_turn->maxRaise)
            return false;
        raise(player, move.amount);
        break;
    default: return false;
    }
    player.lastAction = move.action;
    // Comes after `raise`, so that a raiser counts as having met his own bet.
    player.actedAt = m_betToMatch;
    passTurnFrom(m_actor + 1);
    return true;
}

void Hand::forfeit(int seat)
{
    contestant(seat).lastAction = Action::Fold;
    // The same seat is tried first: it keeps the turn, with new limits, unless the fold leaves it
    // nothing to decide.
    if (m_turn)
        passTurnFrom(m_actor);
}

void Hand::withdraw(int seat, Chips amount)
{
    contestant(seat).stack -= amount;
    if (m_turn)
        passTurnFrom(m_actor);
}

void Hand::putIn(Contestant& player, Chips amount)
{
    amount = std::min(amount, player.stack);
    player.stack -= amount;
    player.bet += amount;
}

void Hand::raise(Contestant& player, Chips total)
{
    putIn(player, total - player.bet);
    // Must precede the new bet to match. With a big blind of 20, a raise to 60 sets 40; an all-in
    // to 80 adds only 20 and leaves it at 40.
    m_fullRaise = std::max(m_fullRaise, total - m_betToMatch);
    m_betToMatch = total;
}

std::optional<Turn> Hand::turnOf(const Contestant& player) const
{
    if (!player.canBet())
        return std::nullopt;

    Chips rivalReach = 0;
    bool rivalCanBet = false;
    for (const Contestant& rival : m_players) {
        if (&rival == &player || rival.hasFolded())
            continue;
        rivalReach = std::max(rivalReach, rival.bet + rival.stack);
        rivalCanBet |= rival.stack > 0;
    }

    // Against all-ins alone he need only match the largest, which may be short of the big blind.
    const Chips owed = (rivalCanBet ? m_betToMatch : rivalReach) - player.bet;
    // Owing nothing ends the turn only for one who has acted or has no rival able to bet, so the
    // big blind may still raise when the others just call.
    if (owed <= 0 && (player.actedAt || !rivalCanBet))
        return std::nullopt;

    // An all-in short of a full raise does not reopen the betting for those who have acted.
    const bool isOpen = !player.actedAt || m_betToMatch - *player.actedAt >= m_fullRaise;
    Turn turn{.seat = player.seat, .call = std::min(owed, player.stack)};
    turn.mayRaise = isOpen && player.stack > owed && rivalReach > m_betToMatch;
    turn.maxRaise = player.bet + (turn.mayRaise ? player.stack : turn.call);
    // An all-in below a full raise is allowed, so the minimum drops to the maximum.
    turn.minRaise = std::min(m_betToMatch + m_fullRaise, turn.maxRaise);
    return turn;
}

void Hand::passTurnFrom(std::size_t index)
{
    m_turn.reset();
    // Each seat is tried at most once, wrapping round; if `m_turn` stays empty, the round is over.
    for (std::size_t i = 0; i < m_players.size() && !m_turn; ++i) {
        m_actor = (index + i) % m_players.size();
        m_turn = turnOf(m_players[m_actor]);
    }
}

std::optional<int> Hand::closeRound()
{
    Contestant& top = *std::ranges::max_element(m_players, {}, &Contestant::bet);
    Chips matched = 0;
    for (const Contestant& player : m_players)
        if (&player != &top)
            matched = std::max(matched, player.bet);

    // Bets of 100, 60 and 20 give 40 back to the first. A folded player's bet counts towards
    // `matched` but is never returned.
    const Chips uncalled = top.hasFolded() ? 0 : top.bet - matched;
    top.bet -= uncalled;
    top.stack += uncalled;

    for (Contestant& player : m_players) {
        player.inPot += player.bet;
        player.bet = 0;
        player.actedAt.reset();
        // Folds are kept in `lastAction` alone and must outlast the round.
        if (player.canBet())
            player.lastAction = Action::None;
    }
    m_betToMatch = 0;
    m_fullRaise = m_bigBlind;
    return uncalled > 0 ? std::optional(top.seat) : std::nullopt;
}

bool Hand::hasNextStreet() const
{
    return m_boardCount < m_board.size() && contenderCount() > 1;
}

void Hand::dealStreet()
{
    m_boardCount += m_boardCount == 0 ? kFlopSize : 1;
    passTurnFrom(0);
}

bool Hand::isDecided() const
{
    // With fewer than two players able to bet, the streets still to come are dealt without a turn.
    return !m_turn && (!hasNextStreet() || std::ranges::count_if(m_players, &Contestant::canBet) < 2);
}

} // namespace server
