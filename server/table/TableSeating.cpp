/*
 * Fills seats, changes stacks and frees seats, for people and bots alike. A request from someone
 * without a seat goes through the checks to occupy and confirmSeat; from someone seated it becomes
 * a top-up, which waits in the seat while he is dealt in. standUp brings the account up to date
 * before it erases the seat. Bots use the same occupy and standUp, and are exchanged only while no
 * hand is on.
 */
#include "server/table/Table.h"

#include "server/table/Pace.h"

namespace server {

void Table::requestSeat(Account& account, int seat, Chips buyIn)
{
    const Stakes& stakes = m_setup.stakes;
    if (buyIn < stakes.minBuyIn() || buyIn > stakes.maxBuyIn())
        return refuse(account, Refusal::OutsideLimits);

    // seatOf gives 0 for someone without a seat. For a seated account the seat number in the
    // request is ignored.
    if (const int own = seatOf(account)) {
        // Chips added during the payout would be wiped off the screen when its animation ends.
        m_seats.at(own).topUp = buyIn;
        if (!m_seats.at(own).isDealtIn)
            applyTopUp(own);
        return;
    }

    // occupy would create whatever seat it is given, so the range and the vacancy have to be
    // settled before it.
    if (seat < 1 || seat > m_setup.size)
        return refuse(account, Refusal::CannotSit);
    if (m_seats.contains(seat))
        return refuse(account, Refusal::SeatTaken);
    if (buyIn > account.balance(stakes.currency()))
        return refuse(account, Refusal::TooLittleMoney);

    occupy(seat, account, buyIn);
    restartBox(seat);
    confirmSeat(seat);
    // A deal that is already pending is timed anew, counted from the newcomer's arrival.
    if (m_stage == Stage::Deal)
        schedule(Stage::Deal, pace::kAfterSitting);
}

void Table::refuse(const Account& account, Refusal refusal)
{
    send(account, Message(Command::SitDownRefused).int32(refusal));
}

void Table::occupy(int seat, Account& account, Chips stack)
{
    m_seats[seat] = {&account, stack};
    Message message(Command::PlayerSatDown);
    writePlayer(message, seat);
    broadcast(message, &account);
}

void Table::confirmSeat(int seat)
{
    const Account& account = *m_seats.at(seat).account;
    send(account,
         Message(Command::SitDownAccepted).byte(seat).text(account.nickname).int32(stackOf(seat)).int16(phase()));
}

void Table::applyTopUp(int seat)
{
    Seat& taken = m_seats.at(seat);
    // Taking the wish out clears it, so a refused top-up is not tried again after the next hand.
    const Chips wanted = std::exchange(taken.topUp, 0);
    if (wanted == 0)
        return;
    // The client's top-up slider runs to the table's maximum whatever he owns.
    const Chips affordable = std::min(wanted, balanceOf(seat));
    if (affordable < m_setup.stakes.minBuyIn())
        return refuse(*taken.account, Refusal::TooLittleMoney);
    // A top-up names the stack to reach, not an amount to add: with a stack of 300, a wish of 1000
    // and a balance of 800, the stack becomes 800. A larger stack stays as it is.
    taken.stack = std::max(taken.stack, affordable);
    confirmSeat(seat);
    announceStack(seat);
}

/// The fee message is the only one that sets a stack and shows nothing else.
void Table::announceStack(int seat)
{
    broadcast(Message(Command::TableFees).byte(1).byte(seat).int32(0).int32(0).int32(stackOf(seat)));
}

bool Table::setStack(int seat, Chips stack)
{
    // The stack must be positive and covered by the balance, and the seat must be taken and out of
    // play. The buy-in limits play no part here.
    if (!m_seats.contains(seat) || isPlaying(seat) || stack <= 0 || stack > balanceOf(seat))
        return false;
    m_seats.at(seat).stack = stack;
    announceStack(seat);
    return true;
}

void Table::standUp(int seat)
{
    if (isPlaying(seat))
        giveUpHand(seat);

    const Account& account = *m_seats.at(seat).account;
    // Read after the hand is given up and before the seat is erased, since the lookup goes by
    // seat. The account itself outlives the seat.
    const Chips money = balanceOf(seat) = moneyOf(seat);
    m_context.accounts.save(account);
    m_seats.erase(seat);
    broadcast(Message(Command::PlayerStoodUp).byte(seat).text(account.nickname).int64(money));
}

void Table::replaceBots()
{
    // During a hand only this flag is set, and the next arrangeBots acts on it.
    m_botsAreDismissed = true;
    if (!m_hand)
        arrangeBots();
}

void Table::arrangeBots()
{
    if (std::exchange(m_botsAreDismissed, false))
        for (int seat = 1; seat <= m_setup.size; ++seat)
            if (hasBotIn(seat))
                standUp(seat);

    // A prescribed line-up replaces the filling below. Its entries for taken or nonexistent seats
    // are skipped.
    if (const auto& lineUp = m_context.rigging.bots) {
        for (const auto& [seat, stack] : *lineUp)
            if (seat >= 1 && seat <= m_setup.size && !m_seats.contains(seat))
                seatBot(seat, stack);
        return;
    }

    // The middle seat is the one at the bottom of the screen, so it is filled last and vacated first.
    const int middle = (m_setup.size + 1) / 2;
    const auto freeSeats = [this] { return m_setup.size - static_cast<int>(m_seats.size()); };
    const bool someoneWatches =
        std::ranges::any_of(m_visitors, [this](const auto& entry) { return seatOf(*entry.second.account) == 0; });
    // With six seats, middle is 3: bots fill 4, 5, 6, 1, 2, 3 and leave in the order 3, 4, 5, 6,
    // 1, 2. Filling stops at one free seat, and a bot leaves only a full table that someone
    // watches, so the two steps do not undo each other.
    for (int i = 0; i < m_setup.size; ++i) {
        const int filled = (middle + i) % m_setup.size + 1;
        if (freeSeats() > 1 && !m_seats.contains(filled))
            seatBot(filled, 0);
        const int vacated = (middle + i - 1) % m_setup.size + 1;
        if (freeSeats() == 0 && someoneWatches && hasBotIn(vacated))
            standUp(vacated);
    }
}

void Table::seatBot(int seat, Chips stack)
{
    // The host is used for the first bot seated, and only once; later bots are drawn at random.
    Account* bot = std::exchange(m_host, nullptr);
    if (!bot || seatOf(*bot) != 0) {
        // No face is seen twice at a table.
        const auto looksAlike = [&](const auto& taken) { return taken.second.account->head == bot->head; };
        // looksAlike holds bot by reference and so tests each new draw. The loop ends only if some
        // bot has a head not yet at the table.
        do
            bot = &m_bots[roll(m_generator, 0, static_cast<int>(m_bots.size()) - 1)];
        while (std::ranges::any_of(m_seats, looksAlike));
    }

    const Stakes& stakes = m_setup.stakes;
    // 0 asks for a random stack of 8 to 20 twentieths of the maximum: with a maximum of 2000, from
    // 800 to 2000.
    if (stack == 0)
        stack = stakes.maxBuyIn() * roll(m_generator, 8, 20) / 20;
    Chips& balance = bot->balance(stakes.currency());
    // The balance is raised to three times the stack if it is lower, so 800 on the table means at
    // least 2400 owned.
    balance = std::max(balance, 3 * stack);
    occupy(seat, *bot, stack);
}

} // namespace server
