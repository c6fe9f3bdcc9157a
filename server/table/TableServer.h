#pragma once

#include "server/table/Table.h"

#include <functional>

namespace server {

/// The table role of the server: it checks table logins, finds or opens a table for each entry request, and passes
/// the other requests on to that table. A person is at one table at most, and a table lasts while it has a visitor.
class TableServer {
public:
    explicit TableServer(Context& context);

    void handle(LinkId link, icBnetPacket& request);
    void linkClosed(LinkId link);
    void step();

    const std::vector<Account>& bots() const { return m_bots; }
    Table* tableOf(const Account& account);
    /// The part of a balance that is on a table, and so cannot be spent in the hall.
    Chips stakeOf(const Account& account, Currency currency);
    int visitorCount(const Stakes& stakes) const;

    /// Gives up a place that is being kept for a reconnect, because its owner wants another table.
    void releasePlace(const Account& account);

    void replaceBots();
    void dropLinks();

    std::function<void(const Account&)> onPlayerLeft;

private:
    void logIn(LinkId link, icBnetPacket& request);
    Table* tableAskedFor(const Account& account, icBnetPacket& request);
    Table& tableFor(const Stakes& stakes, int size, bool isFast, const Table* other = nullptr);
    Table* followedTable(const Account& follower, int number, int followedId);
    Table::Setup setupFor(const Stakes& stakes, int size, bool isFast) const;
    void leave(const Account& account);

    Context& m_context;
    std::vector<Account> m_bots;
    std::map<int, Table> m_tables; ///< By number.
    std::map<LinkId, Account*> m_logins;
    std::vector<const Account*> m_absentees;
    int m_lastNumber;
};

} // namespace server
