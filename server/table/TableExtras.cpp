/*
 * Handles what happens beside the game: chat, gestures, tips for the dealer and the daily treasure
 * boxes. Chat and gestures are merely passed on to those who see the table, whereas tips and boxes
 * change an account and save it. A box's progress is split in two: the account counts the boxes
 * opened today, and the seat holds the time when the next is ready.
 */
#include "server/table/Table.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The treasure boxes of one day. Each takes that long in a seat at a chip table.
constexpr struct {
    std::chrono::seconds wait;
    Chips reward;
} kBoxes[] = {{2min, 500}, {5min, 1'000}, {10min, 2'000}, {15min, 3'500}, {30min, 8'000}};

constexpr int kBoxCount = std::size(kBoxes);

// Clients show a quick phrase in their own language, by its number.
constexpr int kQuickPhraseCount = 6;
// Must not be empty, since chat drops empty texts. What clients show depends on the number sent
// with it.
constexpr const char* kQuickPhraseText = "Nice hand!";
constexpr int kDealerTarget = 0;
constexpr int kThrownProps[] = {1, 2, 3, 4, 5, 6};
constexpr int kExpressions[] = {1011, 1012, 1014, 1015, 1018, 1110, 2022, 2029, 3032, 3311};

// The count is valid only for the day stored with it, so a new day starts at 0 without any reset.
int boxesOpenedToday(const Account& account)
{
    return account.boxDay == today() ? account.boxesOpened : 0;
}

template <typename Range>
auto pick(const Range& choices, Generator& generator)
{
    return choices[roll(generator, 0, static_cast<int>(std::size(choices)) - 1)];
}

} // namespace

void Table::chat(const Account& account, const std::string& text, int phrase)
{
    if (!text.empty())
        broadcast(Message(Command::Chat).int32(account.id).text(text).int32(phrase));
}

void Table::say(int seat, const std::string& text, int phrase)
{
    chat(*m_seats.at(seat).account, text, phrase);
}

void Table::interact(int seat, int interaction, int target)
{
    broadcast(Message(Command::Interaction).byte(seat).int32(interaction).byte(target));
}

void Table::letBotsChat()
{
    std::vector<int> taken;
    for (const auto& [number, seat] : m_seats)
        taken.push_back(number);
    // Needs at least one taken seat, as pick can't choose from an empty list.
    const int speaker = pick(taken, m_generator);
    const int target = pick(taken, m_generator);
    if (!m_context.rigging.botsChat || !hasBotIn(speaker))
        return;

    // 1 to 20 says a phrase, 21 to 35 shows an expression, 36 to 50 throws something, and the
    // other half of the rolls does nothing. A bot that drew itself as target throws at the dealer.
    const int whim = roll(m_generator, 1, 100);
    if (whim <= 20)
        say(speaker, kQuickPhraseText, roll(m_generator, 1, kQuickPhraseCount));
    else if (whim <= 35)
        interact(speaker, pick(kExpressions, m_generator), kDealerTarget);
    else if (whim <= 50)
        interact(speaker, pick(kThrownProps, m_generator), target == speaker ? kDealerTarget : target);
}

void Table::tipDealer(int seat, Chips amount)
{
    // He must keep at least one chip: of a stack of 500, 499 can be tipped but not 500.
    if (amount <= 0 || amount >= stackOf(seat))
        return;
    // Noted before the withdrawal, because a smaller stack can change the limits of the turn in
    // progress.
    const std::optional<Turn> turnBefore = m_hand ? m_hand->turn() : std::nullopt;
    if (isPlaying(seat))
        m_hand->withdraw(seat, amount);

    Seat& taken = m_seats.at(seat);
    // Booked stack, live stack and balance all fall by the same amount, which keeps the sum in
    // moneyOf right.
    taken.stack -= amount;
    balanceOf(seat) -= amount;
    m_context.accounts.save(*taken.account);
    broadcast(Message(Command::DealerTipped).byte(seat).int32(taken.account->id).int32(amount).int32(stackOf(seat)));
    if (m_stage == Stage::AwaitMove && m_hand->turn() != turnBefore)
        broadcast(turnMessage());
}

void Table::reportBox(int seat, Chips granted)
{
    const Seat& taken = m_seats.at(seat);
    const int next = boxesOpenedToday(*taken.account);
    const bool noneLeft = next >= kBoxCount || m_setup.stakes.currency() != Currency::Chips;
    // Rounds up, so 0 is reported only when openBox would really accept: 0.2 seconds left are sent
    // as 1.
    const auto left = std::chrono::ceil<std::chrono::seconds>(std::max(taken.boxReadyAt - m_context.now, Time{}));

    Message message(Command::TreasureBox);
    message.byte(noneLeft).byte(!noneLeft && left == 0s).int32(left.count()).int32(noneLeft ? 0 : kBoxes[next].reward);
    send(*taken.account, message.int32(granted).int64(moneyOf(seat)));
}

void Table::openBox(int seat)
{
    Account& account = *m_seats.at(seat).account;
    const int next = boxesOpenedToday(account);
    if (next >= kBoxCount || m_setup.stakes.currency() != Currency::Chips ||
        m_context.now < m_seats.at(seat).boxReadyAt)
        return reportBox(seat);

    // The reward goes to the balance, not to the stack on the table.
    account.chips += kBoxes[next].reward;
    account.boxDay = today();
    // Has to precede restartBox, which picks the wait by the new count: after the first box it is
    // 5 minutes.
    account.boxesOpened = next + 1;
    m_context.accounts.save(account);
    restartBox(seat);
    reportBox(seat, kBoxes[next].reward);
}

void Table::restartBox(int seat)
{
    Seat& taken = m_seats.at(seat);
    // After the fifth box the remainder wraps to 0 and keeps the index in range; reportBox says
    // that none is left.
    taken.boxReadyAt = m_context.now + kBoxes[boxesOpenedToday(*taken.account) % kBoxCount].wait;
}

void Table::makeBoxReady(int seat)
{
    m_seats.at(seat).boxReadyAt = m_context.now;
    reportBox(seat);
}

} // namespace server
