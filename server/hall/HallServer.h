#pragma once

#include "server/Context.h"
#include "server/hall/SmsCodes.h"

namespace server {

class PayDesk;
class TableServer;
class WebServer;

/// The hall role of the server: logins and accounts, the lobby's lists, the shop, and the rewards and games of chance.
/// Each handler's comment lists the fields of its request; docs/protocol.md has the replies.
class HallServer {
public:
    HallServer(Context& context, TableServer& tables, PayDesk& payDesk, const WebServer& web);

    void handle(LinkId link, icBnetPacket& packet);
    void linkClosed(LinkId link);
    /// Credits the orders that were paid on the HTTP side.
    void step();

    /// Sends the profile and the balances, and whether a phone must be bound, if that account is logged in.
    void pushAccountData(const Account& account);

    Account* lastLoggedIn() const { return m_lastLoggedIn; }
    const std::string& lastSmsCode() const { return m_smsCodes.last(); }
    void dropLinks();

private:
    struct Session {
        LinkId link = kNoLink;
        Account* account = nullptr; ///< Null until the login.
        std::string token;
    };

    void send(const Session& session, const Message& message);
    void sendResult(const Session& session, Command command, bool succeeded);
    Session* sessionOf(const Account& account);
    Chips spendable(const Account& account, Currency currency);

    // HallAccounts.cpp
    void sendSwitches(Session& session, icBnetPacket& request);
    void logInVisitor(Session& session, icBnetPacket& request);
    void logInSocially(Session& session, icBnetPacket& request);
    void logInByPhone(Session& session, icBnetPacket& request);
    void refuseLogin(const Session& session, std::string_view reason);
    void logIn(Session& session, Account& account);
    void sendSmsCode(Session& session, icBnetPacket& request);
    void registerPhone(Session& session, icBnetPacket& request);
    void resetPassword(Session& session, icBnetPacket& request);
    void changeProfile(Session& session, icBnetPacket& request);
    void changeHeadUrl(Session& session, icBnetPacket& request);

    // HallLobby.cpp
    void pushRooms(const Session& session);
    void sendTableAddress(Session& session, icBnetPacket& request);
    void sendVersion(Session& session, icBnetPacket& request);
    void sendOnlineCounts(Session& session, icBnetPacket& request);
    void sendRanking(Session& session, icBnetPacket& request);
    void sendStatistics(Session& session, icBnetPacket& request);
    void sendAreas(Session& session, icBnetPacket& request);
    void sendNotices(Session& session, icBnetPacket& request);

    // HallShop.cpp
    void pushShopSettings(const Session& session);
    void sendCatalogue(Session& session, icBnetPacket& request);
    void openOrder(Session& session, icBnetPacket& request);
    void takeStoreReport(Session& session, icBnetPacket& request);
    /// Gives false, and credits nothing, for an order that has been credited before.
    bool credit(Account& account, const std::string& orderId, Purchase purchase);
    /// The balances after a purchase: the answer to a store's report, or the push of an order paid on the web.
    void sendRecharge(const Session& session, Command command);
    void sendPurchases(Session& session, icBnetPacket& request);
    void pushPurchases(const Session& session);
    void bindPayoutAccount(Session& session, icBnetPacket& request);
    void exchangeDiamonds(Session& session, icBnetPacket& request);

    // HallRewards.cpp
    void pushRewards(const Session& session);
    void payDailyReward(Session& session, icBnetPacket& request);
    void payVersionReward(Session& session, icBnetPacket& request);
    void spinWheel(Session& session, icBnetPacket& request);
    void sendPayTable(Session& session, icBnetPacket& request);
    void spinSlot(Session& session, icBnetPacket& request);

    Context& m_context;
    TableServer& m_tables;
    PayDesk& m_payDesk;
    const WebServer& m_web;
    const std::string m_webAddress;
    std::map<LinkId, Session> m_sessions;
    SmsCodes m_smsCodes;
    Account* m_lastLoggedIn = nullptr;
};

} // namespace server
