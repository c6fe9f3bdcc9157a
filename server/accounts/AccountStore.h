#pragma once

#include "server/accounts/Account.h"
#include "server/accounts/Database.h"

#include <map>

namespace server {

struct Purchase {
    Currency currency = Currency::Chips;
    Chips amount = 0;
    std::string price;
    std::string time;
};

/// The accounts and their purchases. All accounts are held in memory, at addresses that stay put; whoever changes
/// one saves it.
class AccountStore {
public:
    static constexpr Chips kWelcomeChips = 100'000;
    static constexpr Chips kWelcomeDiamonds = 500;

    explicit AccountStore(const std::filesystem::path& file);

    const std::map<int, Account>& all() const { return m_accounts; }
    Account* find(int id);
    /// An empty value finds nobody.
    Account* findBy(std::string Account::*field, const std::string& value);

    /// A new account with the welcome money. It lasts once it is saved.
    Account& create();

    /// Bots are passed over: their money is the house's.
    void save(const Account& account);
    void saveTogether(const std::vector<const Account*>& accounts);

    /// Credits and records a purchase. Gives false, and does nothing, for an order that has been credited before.
    bool credit(Account& account, const std::string& orderId, const Purchase& purchase);
    /// The latest purchases, newest first.
    std::vector<Purchase> purchasesOf(const Account& account);

private:
    Database m_database;
    std::map<int, Account> m_accounts;
};

} // namespace server
