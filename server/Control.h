#pragma once

#include "server/Rigging.h"
#include "server/accounts/Account.h"

#include <filesystem>

namespace server {

struct Context;
class HallServer;
class Table;
class TableServer;

/// The tests' hold on a running server: `rigging` for what is to happen, and the calls below for what happens now.
/// "The player" is whoever logged in last, and "the table" is the one he is at. A call that needs either, or a bot
/// in a seat, throws `std::runtime_error` when there is none. docs/scenarios.md has the same as script steps.
class Control {
public:
    Control(Context& context, HallServer& hall, TableServer& tables, std::filesystem::path updateFolder);

    Rigging& rigging();

    bool isLoggedIn() const;
    bool isAtTable() const;

    const Account& player() const;
    /// Also tells the client. The balance includes the chips at a table, and cannot be set below them.
    void setBalance(Currency currency, Chips amount);
    /// Empty until a code has been asked for.
    std::string lastSmsCode() const;

    /// Sets `Rigging::bots` and has every table change to that line-up as soon as no hand is running.
    void setBots(std::optional<std::map<int, Chips>> bots);
    void botSays(int seat, const std::string& text);
    /// Plays a prop or an expression. Target 0 is the dealer.
    void botThrows(int seat, int interaction, int target);
    /// Tips the dealer one small blind.
    void botTips(int seat);

    /// The chips in front of each taken seat, bets not counted.
    std::map<int, Chips> stacks() const;
    /// Only while that seat is not in a hand.
    void setStack(int seat, Chips stack);
    /// The player's seat, 0 while he watches.
    int playerSeat() const;
    /// The seat that is being waited for, or 0.
    int seatToAct() const;
    /// True from the deal until the pause after the payout is over.
    bool isHandRunning() const;
    void makeTreasureBoxReady();

    /// Holds every message back for that long from now on, as a slow network would. Also `Rigging::answerDelay`.
    void delayAnswers(support::Clock::Duration delay);
    /// Holds every packet from the clients back for that long from now on. Also `Rigging::requestDelay`.
    void delayRequests(support::Clock::Duration delay);

    /// Cuts the connections as a failing network would.
    void dropHallLinks();
    void dropTableLinks();
    /// Cuts every connection, and for that long closes each new one as soon as it is accepted: a network that is
    /// away behind a proxy, which still takes the connections.
    void cutLinks(support::Clock::Duration duration);

    /// Adds a file to the hot update and raises its version. A file that is not `intact` gets a wrong digest.
    void publishUpdate(const std::string& name, const std::string& content, bool intact = true);

private:
    Account& account() const;
    Table& table() const;
    Table& tableWithBotIn(int seat) const;

    Context& m_context;
    HallServer& m_hall;
    TableServer& m_tables;
    std::filesystem::path m_updateFolder;
};

} // namespace server
