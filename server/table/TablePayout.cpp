/*
 * Takes a hand from its last cards to the wait for the next deal. showDown reveals the hole cards
 * still in play and leaves the payout for later; payOut settles the pots, books the result in
 * seats and accounts, and only then broadcasts it. clearUp drops the hand and readies the seats.
 * The hand has to live until then, because showCards still reads hole cards from it.
 */
#include "server/table/Table.h"

#include "server/table/Pace.h"

#include <set>

namespace server {
namespace {

constexpr int kExperienceForPlaying = 2;
constexpr int kExperienceForWinning = 10;
constexpr Chips kRewardPerLevel = 500;

// With a single contender the hole cards are sent as a default HoleCards and the hand type as 0,
// so nobody learns them from these fields and the message keeps its layout.
Message resultMessage(const Hand& hand, std::size_t potId, const PotResult& result)
{
    const bool isShowdown = hand.contenderCount() > 1;
    Message message(Command::PotResult);
    message.byte(potId).int32(result.amount).byte(hand.contenderCount()).byte(result.winners.size());
    for (const PotResult::Winner& winner : result.winners) {
        message.byte(winner.seat).int32(winner.stackAfter);
        for (const POKERCARD card : isShowdown ? hand.player(winner.seat).hole : HoleCards{})
            message.int16(card);
        message.byte(isShowdown ? static_cast<int>(winner.hand.type) : 0);
        for (const POKERCARD card : winner.hand.cards)
            message.int16(card);
    }
    return message;
}

} // namespace

void Table::showDown()
{
    // With one contender there is nothing to compare, so the payout follows within this call,
    // without a showdown message or pause.
    if (m_hand->contenderCount() < 2)
        return payOut();

    Message message(Command::Showdown);
    message.byte(m_hand->contenderCount());
    for (const Contestant& player : m_hand->players())
        if (!player.hasFolded())
            message.byte(player.seat).int16(player.hole[0]).int16(player.hole[1]);
    broadcast(message);
    schedule(Stage::Payout, pace::kShowdown);
}

void Table::payOut()
{
    const std::vector<PotResult> results = m_hand->settle();
    book(results);
    for (std::size_t potId = 0; potId < results.size(); ++potId)
        broadcast(resultMessage(*m_hand, potId, results[potId]));
    broadcast(Message(Command::HandOver));

    Message statistics(Command::PlayerStatistics);
    statistics.int32(m_seats.size());
    // Sent after book, so the counts include this hand. The level does not yet, since promote runs
    // in clearUp.
    for (const auto& [number, seat] : m_seats) {
        const Account& account = *seat.account;
        statistics.int32(account.id).int32(account.experience).int32(account.level);
        statistics.int32(account.wins).int32(account.losses).int32(account.score());
    }
    broadcast(statistics);

    // After a showdown, three pots take 3 * kPerPot + kAfterPayout. An uncontested hand waits at
    // least kShowOffer, because showCards is accepted only in this stage.
    schedule(Stage::ClearUp, m_hand->contenderCount() > 1
                                 ? std::ssize(results) * pace::kPerPot + pace::kAfterPayout
                                 : std::max<Time>(pace::kShowOffer, std::ssize(results) * pace::kPerUncontestedPot));
    letBotsChat();
}

/// Carries the hand's outcome over to the accounts, all in one write.
void Table::book(const std::vector<PotResult>& results)
{
    // A set, so that a seat counts once however many pots it takes: winning the main and a side
    // pot is one win and 10 experience, not 20.
    std::set<int> winners;
    for (const PotResult& result : results)
        for (const PotResult::Winner& winner : result.winners)
            winners.insert(winner.seat);

    std::vector<const Account*> changed;
    for (auto& [number, seat] : m_seats) {
        // Whoever sat the hand out gets neither a loss nor experience.
        if (!seat.isDealtIn)
            continue;
        balanceOf(number) = moneyOf(number);
        seat.stack = stackOf(number);
        const bool hasWon = winners.contains(number);
        ++(hasWon ? seat.account->wins : seat.account->losses);
        seat.account->experience += hasWon ? kExperienceForWinning : kExperienceForPlaying;
        changed.push_back(seat.account);
    }
    m_context.accounts.saveTogether(changed);
}

void Table::showCards(int seat, HoleCards cards)
{
    Seat& taken = m_seats.at(seat);
    if (m_stage != Stage::ClearUp || !taken.isDealtIn || taken.hasShownCards)
        return;

    // The request is matched against the seat's own hole cards, so it can show nothing else. If
    // one of the two matches, that one is shown alone.
    std::vector<POKERCARD> shown;
    for (const POKERCARD own : m_hand->player(seat).hole)
        if (own == cards[0] || own == cards[1])
            shown.push_back(own);
    if (shown.empty())
        return;

    taken.hasShownCards = true;
    Message message(Command::ShowCards);
    message.byte(seat).byte(shown.size());
    for (const POKERCARD card : shown)
        message.int16(card);
    broadcast(message);
    // Showing cards can lengthen the wait for the clear-up but never shorten it.
    m_deadline = std::max<Time>(m_deadline, m_context.now + pace::kShownCards);
}

void Table::clearUp()
{
    m_hand.reset();
    schedule(Stage::Deal, pace::kBetweenHands);
    // Counts seat numbers instead of iterating over m_seats, because standUp erases from it.
    for (int number = 1; number <= m_setup.size; ++number) {
        if (!m_seats.contains(number))
            continue;
        Seat& seat = m_seats.at(number);
        seat.isDealtIn = seat.hasShownCards = false;
        promote(number);
        // Before the check for an empty stack, so that a player who lost everything but has asked
        // for a top-up can keep the seat.
        applyTopUp(number);
        if (seat.stack == 0)
            standUp(number);
    }
}

void Table::promote(int seat)
{
    // The reward is in chips, which the client cannot show at a diamond table: there the new level waits.
    Account& account = *m_seats.at(seat).account;
    if (m_setup.stakes.currency() != Currency::Chips || account.experience < experienceFor(account.level + 1))
        return;
    // Reaching level 5 pays 500 * 5 = 2500. One call gives one level; experience that is enough
    // for two brings the second after a later hand.
    const Chips reward = kRewardPerLevel * ++account.level;
    account.chips += reward;
    m_context.accounts.save(account);
    send(account, Message(Command::LevelUp).int32(account.level).int32(reward).int64(account.chips));
}

} // namespace server
