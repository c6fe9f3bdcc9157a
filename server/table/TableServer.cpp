/*
 * Ties links to accounts and accounts to tables. A link's packets count as logins until one
 * succeeds; after that they are answered here or passed to the account's table. Entry requests end
 * in tableFor or followedTable, which find a table or open one. When a link closes, its account
 * stays at the table as an absentee until it logs in again, gives up the place or runs out of
 * time. step clears out such places first, then tables without visitors, and then advances the
 * rest.
 */
#include "server/table/TableServer.h"

#include "server/accounts/Secrets.h"
#include "server/table/Bots.h"

namespace server {
namespace {

constexpr auto kPlaceIsKeptFor = std::chrono::seconds(60);
constexpr int kNormalTurnSeconds = 20;
constexpr int kFastTurnSeconds = 10;
/// Above the ids of the bots, which double as the numbers of their home tables.
constexpr int kFirstTableNumber = 100'001;

/// The part that the entry requests have in common. The region is of no account here: all regions share the tables.
struct Wish {
    int size;
    bool isFast;

    // Reading moves through the packet, so the order here is that of the fields, and a caller must
    // first read whatever stands before them. Any speed byte other than 1 means a normal table.
    explicit Wish(icBnetPacket& request) : size(request.ReadByte())
    {
        request.ReadInt();
        isFast = request.ReadByte() == 1;
    }
};

} // namespace

// One below the first number, because tableFor counts up before it uses the number.
TableServer::TableServer(Context& context) : m_context(context), m_bots(makeBots()), m_lastNumber(kFirstTableNumber - 1)
{}

void TableServer::handle(LinkId link, icBnetPacket& request)
{
    const auto login = m_logins.find(link);
    if (login == m_logins.end())
        return logIn(link, request);

    Account& account = *login->second;
    Table* table = tableOf(account);
    switch (commandOf(request)) {
    case Command::LatencyProbe: return m_context.links.send(link, Message(Command::LatencyProbe));
    case Command::QuitRoom: return leave(account);
    case Command::QuickStart:
    case Command::EnterStakeRoom:
    case Command::EnterRoomByNumber:
        // Someone already at a table gets no answer, which keeps a person to one table.
        if (table)
            return;
        if (Table* found = tableAskedFor(account, request))
            return found->admit(account, link);
        return m_context.links.send(link, Message(Command::EnterRoomRefused).int32(kFailure).text("No such table"));
    case Command::ChangeTable:
        // Only a watcher can change tables; from a seated player the request is ignored.
        if (table && table->seatOf(account) == 0) {
            const Wish wish(request);
            // Leaves the table directly and not through TableServer::leave, so onPlayerLeft is not
            // called. The old table may now be empty, but it exists until the next step, so its
            // stakes can still be read and it can be passed on as the one to avoid.
            table->leave(account);
            tableFor(table->setup().stakes, wish.size, wish.isFast, table).admit(account, link);
        }
        return;
    default:
        if (table)
            table->handle(account, request);
    }
}

void TableServer::logIn(LinkId link, icBnetPacket& request)
{
    Account* account = m_context.accounts.find(request.ReadInt());
    if (!account || account->tokenDigest != sha256Hex(request.ReadString())) {
        m_context.links.send(link, Message(Command::TableLogin).int32(kFailure).text("Unknown token"));
        return m_context.links.close(link);
    }

    // An account has one link, and the newest wins. The old login is erased here, so that
    // linkClosed finds nothing for the old link later and does not mark the returned player
    // absent.
    std::erase_if(m_logins, [&](const auto& older) {
        if (older.second == account)
            m_context.links.close(older.first);
        return older.second == account;
    });
    // Off the list before step can count the absence against him.
    std::erase(m_absentees, account);
    m_logins[link] = account;

    m_context.links.send(link, Message(Command::TableLogin).int32(kSuccess).text(""));
    // A place that was kept is taken up again with the new link, in place of the usual EnterRoom
    // answer.
    if (Table* table = tableOf(*account))
        table->admit(*account, link);
    else
        m_context.links.send(link, Message(Command::EnterRoom).int32(kSuccess).int32(account->id));
}

Table* TableServer::tableAskedFor(const Account& account, icBnetPacket& request)
{
    const Command command = commandOf(request);
    if (command == Command::EnterRoomByNumber) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        const int number = request.ReadInt();
        return followedTable(account, number, request.ReadInt());
    }

    const bool isChosen = command == Command::EnterStakeRoom;
    // Only EnterStakeRoom carries a small blind, ahead of the common part; the currency follows
    // that part.
    const Chips smallBlind = isChosen ? request.ReadInt() : 0;
    const Wish wish(request);
    const Currency currency = currencyOf(request.ReadInt());
    // Chosen stakes may not exist, which ends in a refusal; a quick start gets stakes that suit
    // the account.
    const Stakes* stakes = isChosen ? findStakes(currency, smallBlind) : &stakesSuiting(account, currency);
    return stakes ? &tableFor(*stakes, wish.size, wish.isFast) : nullptr;
}

Table::Setup TableServer::setupFor(const Stakes& stakes, int size, bool isFast) const
{
    const Rigging& rigging = m_context.rigging;
    // Rigged values go before requested ones, but the size is clamped either way: 0 or 1 becomes
    // 2. The number is left for the caller to set.
    return {.stakes = stakes,
            .size = std::clamp(rigging.tableSize.value_or(size), 2, kMaxSeats),
            .turnSeconds = rigging.turnSeconds.value_or(isFast ? kFastTurnSeconds : kNormalTurnSeconds)};
}

Table& TableServer::tableFor(const Stakes& stakes, int size, bool isFast, const Table* other)
{
    Table::Setup wanted = setupFor(stakes, size, isFast);
    for (auto& [number, table] : m_tables) {
        // Takes on each table's number, so that the comparison turns on the other settings.
        wanted.number = number;
        // Watchers count as visitors too: a table for six with six visitors is passed over even if
        // a seat is free. Empty tables are left for step to remove.
        if (&table != other && table.setup() == wanted && table.visitorCount() > 0 &&
            table.visitorCount() < wanted.size)
            return table;
    }
    wanted.number = ++m_lastNumber;
    return m_tables.try_emplace(wanted.number, m_context, m_bots, wanted).first->second;
}

Table* TableServer::followedTable(const Account& follower, int number, int followedId)
{
    // An open table is returned whoever is followed, and however full it is.
    if (const auto open = m_tables.find(number); open != m_tables.end())
        return &open->second;

    const auto bot = std::ranges::find(m_bots, followedId, &Account::id);
    // A closed table is opened only under the home number of the bot that is followed, with that
    // bot as its host. The host is passed as a pointer into m_bots, so that vector must not grow
    // or shrink.
    if (bot == m_bots.end() || number == 0 || number != homeTableOf(*bot))
        return nullptr;
    Table::Setup setup = setupFor(stakesSuiting(follower, Currency::Chips), kMaxSeats, false);
    setup.number = number;
    return &m_tables.try_emplace(number, m_context, m_bots, setup, &*bot).first->second;
}

void TableServer::leave(const Account& account)
{
    std::erase(m_absentees, &account);
    if (Table* table = tableOf(account)) {
        table->leave(account);
        // Has to be set before anyone leaves, since calling an empty std::function throws.
        onPlayerLeft(account);
    }
}

void TableServer::linkClosed(LinkId link)
{
    // Removes the login and keeps its account in one step. The result is empty for a link that
    // never logged in or whose account has moved to a newer link.
    const auto login = m_logins.extract(link);
    if (Table* table = login ? tableOf(*login.mapped()) : nullptr) {
        table->linkLost(*login.mapped());
        m_absentees.push_back(login.mapped());
    }
}

void TableServer::releasePlace(const Account& account)
{
    // Without an absence nothing happens, so a connected player keeps his place.
    if (const Table* table = tableOf(account); table && table->absentSince(account))
        leave(account);
}

void TableServer::step()
{
    // Goes over a copy, because leave erases from m_absentees. It gives up the place along with
    // the entry, and linkClosed lists only accounts at a table, so tableOf is expected to find
    // one.
    for (const Account* account : std::vector(m_absentees)) {
        const std::optional<Time> since = tableOf(*account)->absentSince(*account);
        // Someone absent since second 100 loses the place in the first step at second 160 or
        // later.
        if (since && m_context.now - *since >= kPlaceIsKeptFor)
            leave(*account);
    }
    // Tables are erased nowhere else, so a pointer to one stays good while a request is handled,
    // even if others are opened: a std::map does not move its entries.
    std::erase_if(m_tables, [](const auto& entry) { return entry.second.visitorCount() == 0; });
    for (auto& [number, table] : m_tables)
        table.step();
}

Table* TableServer::tableOf(const Account& account)
{
    for (auto& [number, table] : m_tables)
        if (table.hasVisitor(account))
            return &table;
    return nullptr;
}

Chips TableServer::stakeOf(const Account& account, Currency currency)
{
    const Table* table = tableOf(account);
    // Money at a table of the other currency does not count, and neither does the lack of a table:
    // both give 0.
    return table && table->setup().stakes.currency() == currency ? table->stakeOf(account) : 0;
}

int TableServer::visitorCount(const Stakes& stakes) const
{
    int count = 0;
    // Adds up all tables with these stakes, whatever their size or speed.
    for (const auto& [number, table] : m_tables)
        count += table.setup().stakes == stakes ? table.visitorCount() : 0;
    return count;
}

void TableServer::replaceBots()
{
    for (auto& [number, table] : m_tables)
        table.replaceBots();
}

void TableServer::dropLinks()
{
    // Closes the links that have logged in. Their entries stay in m_logins, which is being
    // iterated, until linkClosed comes for each.
    for (const auto& [link, account] : m_logins)
        m_context.links.close(link);
}

} // namespace server
