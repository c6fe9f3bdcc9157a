/*
 * Keeps the accounts in a map and writes them to SQLite when they are saved. One list of columns
 * drives the whole mapping: the constructor creates the table from it and loads rows by it, and
 * save builds a row from it. Lookups read only the map, so a caller changes the account it got and
 * then saves it. Purchases stay in the database alone and are queried when asked for.
 */
#include "server/accounts/AccountStore.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kFirstId = 10001;
constexpr std::int64_t kPurchasesListed = 50;

struct Column {
    const char* name;
    std::variant<int Account::*, Chips Account::*, std::string Account::*> field;
};

// The SELECT, the loading loop and the row that save binds all go by this order. The constructor
// does not alter a table that exists already, so a new entry needs its column added there too.
constexpr Column kColumns[] = {
    {"id", &Account::id},
    {"nickname", &Account::nickname},
    {"sex", &Account::sex},
    {"head", &Account::head},
    {"head_url", &Account::headUrl},
    {"chips", &Account::chips},
    {"diamonds", &Account::diamonds},
    {"wins", &Account::wins},
    {"losses", &Account::losses},
    {"experience", &Account::experience},
    {"level", &Account::level},
    {"device_digest", &Account::deviceDigest},
    {"social_digest", &Account::socialDigest},
    {"phone", &Account::phone},
    {"password_hash", &Account::passwordHash},
    {"token_digest", &Account::tokenDigest},
    {"payout_account", &Account::payoutAccount},
    {"payout_name", &Account::payoutName},
    {"reward_day", &Account::rewardDay},
    {"reward_streak", &Account::rewardStreak},
    {"rewarded_version", &Account::rewardedVersion},
    {"wheel_day", &Account::wheelDay},
    {"box_day", &Account::boxDay},
    {"boxes_opened", &Account::boxesOpened},
};

/// The columns as a list, each written by `format` from its name.
std::string columnList(fmt::string_view format)
{
    // A format of "{}" gives "id, nickname, ..." and ":{}" gives ":id, :nickname, ..." for
    // placeholders.
    std::vector<std::string> items;
    for (const Column& column : kColumns)
        items.push_back(fmt::format(fmt::runtime(format), column.name));
    return fmt::format("{}", fmt::join(items, ", "));
}

void assign(std::string& field, const Database::Value& value)
{
    field = std::get<std::string>(value);
}

template <std::integral Number>
void assign(Number& field, const Database::Value& value)
{
    field = static_cast<Number>(std::get<std::int64_t>(value));
}

} // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : m_database(file)
{
    // The columns have no type, so SQLite keeps each value as it was bound: a phone of digits
    // stays text and loads as a string.
    m_database.run(fmt::format("CREATE TABLE IF NOT EXISTS accounts ({}, PRIMARY KEY (id))", columnList("{}")));
    m_database.run("CREATE TABLE IF NOT EXISTS purchases (order_id UNIQUE, account, currency, amount, price, time)");

    for (const Database::Row& row : m_database.run(fmt::format("SELECT {} FROM accounts", columnList("{}")))) {
        Account account;
        for (std::size_t i = 0; i < row.size(); ++i)
            std::visit([&](auto field) { assign(account.*field, row[i]); }, kColumns[i].field);
        m_accounts[account.id] = account;
    }
}

Account* AccountStore::find(int id)
{
    const auto entry = m_accounts.find(id);
    return entry == m_accounts.end() ? nullptr : &entry->second;
}

Account* AccountStore::findBy(std::string Account::*field, const std::string& value)
{
    // Many accounts may have the field empty, hence the guard; among several matches the lowest id
    // wins.
    for (auto& [id, account] : m_accounts)
        if (!value.empty() && account.*field == value)
            return &account;
    return nullptr;
}

Account& AccountStore::create()
{
    // The map is sorted, so its last key is the highest id: after 10007 comes 10008.
    const int id = m_accounts.empty() ? kFirstId : m_accounts.rbegin()->first + 1;
    return m_accounts[id] = {.id = id,
                             .nickname = fmt::format("Player {}", id),
                             .chips = kWelcomeChips,
                             .diamonds = kWelcomeDiamonds};
}

void AccountStore::save(const Account& account)
{
    if (account.isBot)
        return;
    Database::Row row;
    for (const Column& column : kColumns)
        std::visit([&](auto field) { row.emplace_back(account.*field); }, column.field);
    // SQLite numbers named placeholders as they first appear, so they match the row's order. The
    // primary key makes REPLACE overwrite the account's old row.
    m_database.run(fmt::format("REPLACE INTO accounts ({}) VALUES ({})", columnList("{}"), columnList(":{}")), row);
}

void AccountStore::saveTogether(const std::vector<const Account*>& accounts)
{
    // save opens no transaction of its own, so it can run inside this one.
    m_database.transaction([&] {
        for (const Account* account : accounts)
            save(*account);
    });
}

bool AccountStore::credit(Account& account, const std::string& orderId, const Purchase& purchase)
{
    if (!m_database.run("SELECT 1 FROM purchases WHERE order_id = ?", {orderId}).empty())
        return false;
    // The order and the new balance are committed together. A failed insert throws before the
    // balance is touched.
    m_database.transaction([&] {
        m_database.run(
            "INSERT INTO purchases VALUES (?, ?, ?, ?, ?, ?)",
            {orderId, account.id, static_cast<int>(purchase.currency), purchase.amount, purchase.price, purchase.time});
        account.balance(purchase.currency) += purchase.amount;
        save(account);
    });
    return true;
}

std::vector<Purchase> AccountStore::purchasesOf(const Account& account)
{
    std::vector<Purchase> purchases;
    // rowid grows with the inserts, so descending order puts the latest purchase first.
    for (const Database::Row& row :
         m_database.run("SELECT currency, amount, price, time FROM purchases WHERE account = ? "
                        "ORDER BY rowid DESC LIMIT ?",
                        {account.id, kPurchasesListed}))
        purchases.push_back({static_cast<Currency>(std::get<std::int64_t>(row[0])), std::get<std::int64_t>(row[1]),
                             std::get<std::string>(row[2]), std::get<std::string>(row[3])});
    return purchases;
}

} // namespace server
