/*
 * Turns test calls into changes on the hall, the tables, the listener and the shared rigging. It
 * stores no player or table: a call that needs one looks it up again, going from the hall's last
 * login to that account's table, so the target moves when somebody else logs in. The lookups throw
 * before anything is changed.
 */
#include "server/Control.h"

#include "server/hall/HallServer.h"
#include "server/table/TableServer.h"
#include "server/web/Updates.h"

#include <stdexcept>

namespace server {

Control::Control(Context& context, HallServer& hall, TableServer& tables, std::filesystem::path updateFolder)
    : m_context(context), m_hall(hall), m_tables(tables), m_updateFolder(std::move(updateFolder))
{}

Rigging& Control::rigging()
{
    return m_context.rigging;
}

bool Control::isLoggedIn() const
{
    return m_hall.lastLoggedIn() != nullptr;
}

bool Control::isAtTable() const
{
    // The login test has to come first, since account() throws when nobody has logged in.
    return isLoggedIn() && m_tables.tableOf(account());
}

Account& Control::account() const
{
    if (!isLoggedIn())
        throw std::runtime_error("nobody has logged in");
    return *m_hall.lastLoggedIn();
}

Table& Control::table() const
{
    Table* table = m_tables.tableOf(account());
    if (!table)
        throw std::runtime_error("the player is at no table");
    return *table;
}

Table& Control::tableWithBotIn(int seat) const
{
    if (!table().hasBotIn(seat))
        throw std::runtime_error(fmt::format("no bot sits in seat {}", seat));
    return table();
}

const Account& Control::player() const
{
    return account();
}

void Control::setBalance(Currency currency, Chips amount)
{
    // The balance includes the stake, so with 3000 on a table 2999 is refused and 3000 leaves
    // nothing beside it.
    if (amount < m_tables.stakeOf(account(), currency))
        throw std::runtime_error("the player has more than that on the table");
    account().balance(currency) = amount;
    m_context.accounts.save(account());
    m_hall.pushAccountData(account());
}

std::string Control::lastSmsCode() const
{
    return m_hall.lastSmsCode();
}

void Control::setBots(std::optional<std::map<int, Chips>> bots)
{
    // replaceBots is given no line-up, so the new one is stored before the call.
    rigging().bots = std::move(bots);
    m_tables.replaceBots();
}

void Control::botSays(int seat, const std::string& text)
{
    tableWithBotIn(seat).say(seat, text);
}

void Control::botThrows(int seat, int interaction, int target)
{
    tableWithBotIn(seat).interact(seat, interaction, target);
}

void Control::botTips(int seat)
{
    tableWithBotIn(seat).tip(seat);
}

std::map<int, Chips> Control::stacks() const
{
    return table().stacks();
}

void Control::setStack(int seat, Chips stack)
{
    if (!table().setStack(seat, stack))
        throw std::runtime_error(fmt::format("seat {} is empty, in a hand, or cannot have {}", seat, stack));
}

int Control::playerSeat() const
{
    return table().seatOf(account());
}

int Control::seatToAct() const
{
    return table().seatToAct();
}

bool Control::isHandRunning() const
{
    return table().isHandRunning();
}

void Control::makeTreasureBoxReady()
{
    if (playerSeat() == 0)
        throw std::runtime_error("the player has no seat");
    table().makeBoxReady(playerSeat());
}

void Control::delayAnswers(support::Clock::Duration delay)
{
    // LocalServer::step hands the rigged delay to the listener on every step. Setting only the
    // listener would last until the next step; setting both makes it count at once.
    m_context.rigging.answerDelay = delay;
    m_context.links.holdBack(delay);
}

void Control::delayRequests(support::Clock::Duration delay)
{
    m_context.rigging.requestDelay = delay;
    m_context.links.holdBackArrivals(delay);
}

void Control::dropHallLinks()
{
    m_hall.dropLinks();
}

void Control::dropTableLinks()
{
    m_tables.dropLinks();
}

void Control::cutLinks(support::Clock::Duration duration)
{
    dropHallLinks();
    dropTableLinks();
    // The time runs from the one given to the last step: at 10 s, a cut of 5 s lasts until 15 s.
    m_context.links.turnAwayUntil(m_context.now + duration);
}

void Control::publishUpdate(const std::string& name, const std::string& content, bool intact)
{
    addToUpdate(m_updateFolder, name, content, intact);
}

} // namespace server
