/*
 * Keeps track of who watches and who sits at a table, turns packets into calls and writes the
 * table's state into messages. A person is admitted, asks for the table information and only then
 * receives broadcasts; after a lost link he has to go through both steps again. While a hand runs,
 * the live stacks are in m_hand and m_seats holds the booked ones, so stackOf and moneyOf choose
 * between the two or combine them. Stage and hand together give the phase on which these answers
 * depend.
 */
#include "server/table/Table.h"

#include "server/table/Pace.h"

namespace server {
namespace {

constexpr std::size_t kMaxChatBytes = 600;

} // namespace

Table::Table(Context& context, std::span<Account> bots, const Setup& setup, Account* host)
    : m_context(context), m_bots(bots), m_setup(setup), m_host(host), m_generator(context.generator())
{
    arrangeBots();
    schedule(Stage::Deal, pace::kFirstHand);
}

void Table::admit(Account& account, LinkId link)
{
    // Has to be asked before the entry is written, or everybody would count as returning.
    const bool isBack = hasVisitor(account);
    // The new entry starts with seesTable off, so broadcasts are held back until this link has
    // asked for the table.
    m_visitors[account.id] = {&account, link};

    Message welcome(isBack ? Command::TableReloginSuccess : Command::TableLoginSuccess);
    welcome.int32(kSuccess).int32(m_setup.number).int32(account.id).text(account.nickname);
    welcome.int64(account.balance(m_setup.stakes.currency()));
    // Only the reply to a returning visitor has this extra field; the two layouts differ.
    if (isBack)
        welcome.int16(0);
    send(account, welcome.int32(m_setup.stakes.level));
}

void Table::linkLost(const Account& account)
{
    Visitor& visitor = m_visitors.at(account.id);
    // Drops the link and seesTable together, which stops broadcasts and keeps him out of the next
    // deal. His seat is untouched.
    visitor = {.account = visitor.account, .linkLostAt = m_context.now};
}

std::optional<Time> Table::absentSince(const Account& account) const
{
    const Visitor& visitor = m_visitors.at(account.id);
    if (visitor.link != kNoLink || isContending(seatOf(account)))
        return std::nullopt;
    return visitor.linkLostAt;
}

void Table::leave(const Account& account)
{
    // The entry goes first, so nothing sent from here on is addressed to him.
    m_visitors.erase(account.id);
    if (const int seat = seatOf(account))
        standUp(seat);
    broadcast(Message(Command::PlayerLoggedOut).int32(account.id).text(account.nickname));
}

void Table::handle(const Account& account, icBnetPacket& request)
{
    Visitor& visitor = m_visitors.at(account.id);
    const Command command = commandOf(request);
    if (command == Command::RequestTableInfo)
        return showTable(visitor);
    if (command == Command::SitDown) {
        // Reading consumes the packet and the order in which call arguments are evaluated is not
        // fixed, so the seat is read in a statement of its own before the buy-in.
        const int wanted = request.ReadByte();
        return requestSeat(*visitor.account, wanted, request.ReadInt());
    }
    if (command == Command::Chat) {
        const std::string text = readText(request, kMaxChatBytes);
        return chat(account, text, request.ReadInt());
    }

    // Watchers may do what is handled above; everything below needs a seat.
    const int seat = seatOf(account);
    if (seat == 0)
        return;
    switch (command) {
    case Command::StandUp: return standUp(seat);
    // The braces guarantee that the action is read before the amount; plain call arguments would
    // not.
    case Command::Act: return requestMove(seat, {static_cast<Action>(request.ReadByte()), request.ReadInt()});
    case Command::ShowCards: return showCards(seat, {request.ReadShort(), request.ReadShort()});
    case Command::TipDealer: return tipDealer(seat, request.ReadInt());
    case Command::TreasureBox: return reportBox(seat);
    case Command::OpenTreasureBox: return openBox(seat);
    case Command::Interaction: {
        const int interaction = request.ReadInt();
        return interact(seat, interaction, request.ReadByte());
    }
    default: return;
    }
}

void Table::send(const Account& account, const Message& message)
{
    // Accounts without a visitor entry, such as seated bots, are skipped, so callers may address
    // any seat.
    if (hasVisitor(account))
        m_context.links.send(m_visitors.at(account.id).link, message);
}

void Table::broadcast(const Message& message, const Account* except)
{
    for (const auto& [id, visitor] : m_visitors)
        if (visitor.seesTable && visitor.account != except)
            m_context.links.send(visitor.link, message);
}

void Table::showTable(Visitor& visitor)
{
    // The base information makes the client forget its seat, so it goes out once for each link.
    if (std::exchange(visitor.seesTable, true))
        return;

    const Account& account = *visitor.account;
    const Stakes& stakes = m_setup.stakes;
    send(account, Message(Command::TableBaseInfo)
                      .int32(stakes.smallBlind)
                      .int32(stakes.minBuyIn())
                      .int32(stakes.maxBuyIn())
                      .text(fmt::format("Table {}", m_setup.number))
                      .int32(m_setup.turnSeconds)
                      .byte(m_setup.size)
                      .int32(stakes.currency()));
    // Follows the base information, which would wipe the seat again if it came later.
    if (const int seat = seatOf(account))
        send(account, ownSeat(seat));
    send(account, snapshot());
}

Message Table::ownSeat(int seat) const
{
    const Contestant player = isPlaying(seat) ? m_hand->player(seat) : Contestant{};
    Message message(Command::OwnSeatRestored);
    message.byte(phase()).byte(seat).int32(m_seats.at(seat).account->id).byte(isPlaying(seat));
    return message.int16(player.lastAction).int16(player.hole[0]).int16(player.hole[1]);
}

Message Table::snapshot() const
{
    Message message(Command::TableSnapshot);
    message.byte(phase()).int32(m_handNumber).byte(m_button).byte(m_seats.size());
    writePots(message);
    for (int i = 0; i < boardCardCount(phase()); ++i)
        message.int16(m_hand->board()[i]);

    // The four turn fields follow only when this seat is not 0, so a reader has to check it first.
    message.int16(seatToAct());
    if (seatToAct() != 0) {
        const Turn& turn = *m_hand->turn();
        // The turn's end excludes the grace period, so during the grace the difference is negative
        // and is raised to 0. Otherwise it rounds down: 7.6 seconds left are sent as 7.
        const auto left = std::chrono::floor<std::chrono::seconds>(std::max(m_turnEndsAt - m_context.now, Time{}));
        message.int32(turn.call).int32(turn.minRaise).int32(turn.maxRaise).int32(left.count());
    }

    for (const auto& [number, seat] : m_seats) {
        const Contestant player = isPlaying(number) ? m_hand->player(number) : Contestant{};
        writePlayer(message, number);
        message.int32(player.bet).byte(isPlaying(number)).int16(player.lastAction);
    }
    return message;
}

void Table::writePlayer(Message& message, int seat) const
{
    const Account& account = *m_seats.at(seat).account;
    message.byte(seat).int32(account.id).int64(moneyOf(seat)).text(account.nickname).int16(account.head);
    message.int32(account.level).int32(account.wins).int32(account.losses).int32(account.experience);
    message.text(account.headUrl).text("").text("").text("").int32(stackOf(seat));
}

void Table::writePots(Message& message) const
{
    // The byte counts the pots beyond the first, so the list needs at least one entry; without a
    // hand a single blank pot provides it.
    const std::vector<Pot> pots = m_hand ? m_hand->pots() : std::vector<Pot>(1);
    message.byte(pots.size() - 1);
    for (const Pot& pot : pots)
        message.int32(pot.amount);
}

TablePhase Table::phase() const
{
    // From ClearUp on, stacks are read from the seats even if the hand still exists, so its result
    // has to be booked there by then.
    if (!m_hand || m_stage == Stage::ClearUp)
        return TablePhase::Over;
    // The cast relies on the phases after the flop, turn and river having the values 3, 4 and 5.
    return m_hand->board().empty() ? TablePhase::Preflop : static_cast<TablePhase>(m_hand->board().size());
}

int Table::seatOf(const Account& account) const
{
    // Compares addresses, so the caller must pass the very account object that was seated, not a
    // copy. Since 0 means no seat, it can't serve as a seat number.
    for (const auto& [number, seat] : m_seats)
        if (seat.account == &account)
            return number;
    return 0;
}

bool Table::isPlaying(int seat) const
{
    // Stays true after a fold; isContending is the stricter test. Somebody who sat down during the
    // hand isn't dealt in and doesn't count.
    return phase() != TablePhase::Over && m_seats.contains(seat) && m_seats.at(seat).isDealtIn;
}

bool Table::isContending(int seat) const
{
    return isPlaying(seat) && !m_hand->player(seat).hasFolded();
}

Chips Table::stakeOf(const Account& account) const
{
    const int seat = seatOf(account);
    // The booked stack, because the account's balance doesn't show the running hand's bets yet
    // either.
    return seat != 0 ? m_seats.at(seat).stack : 0;
}

Chips Table::stackOf(int seat) const
{
    return isPlaying(seat) ? m_hand->player(seat).stack : m_seats.at(seat).stack;
}

std::map<int, Chips> Table::stacks() const
{
    std::map<int, Chips> stacks;
    for (const auto& [number, seat] : m_seats)
        stacks[number] = stackOf(number);
    return stacks;
}

/// His balance as the running hand has left it so far.
Chips Table::moneyOf(int seat) const
{
    const Seat& taken = m_seats.at(seat);
    // The balance includes the booked stack, which is swapped for the live one. With a balance of
    // 10,000, a booked stack of 2,000 and 1,500 left, he has 9,500.
    return taken.account->balance(m_setup.stakes.currency()) - taken.stack + stackOf(seat);
}

Chips& Table::balanceOf(int seat)
{
    // A reference into the account: writing to it changes the balance at once, but saving is left
    // to the caller.
    return m_seats.at(seat).account->balance(m_setup.stakes.currency());
}

} // namespace server
