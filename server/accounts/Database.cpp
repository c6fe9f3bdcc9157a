/*
 * Wraps one SQLite connection. run prepares a statement, binds its parameters by position,
 * collects the rows and finalizes it, and transaction groups several runs into one commit.
 * Failures in opening or running go through fail, which throws with SQLite's own message.
 */
#include "server/accounts/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

int bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    // SQLITE_STATIC makes no copy of the text; that holds because run finalizes the statement
    // while its parameters still exist.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row readRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        else
            row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : m_file(file), m_connection(nullptr, sqlite3_close)
{
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite may hand out a connection even when opening fails; it carries the message and must be
    // closed.
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        fail();
    // Accounts are cached in memory, so a second server on the same file would overwrite this one's.
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::run(const std::string& text, const Row& parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled, so each call takes one.
    if (sqlite3_prepare_v2(m_connection.get(), text.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters)
        if (server::bind(statement, ++index, parameter) != SQLITE_OK)
            fail();

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    if (result != SQLITE_DONE)
        fail();
    return rows;
}

// Calls cannot be nested, as SQLite refuses a BEGIN inside a transaction.
void Database::transaction(const std::function<void()>& work)
{
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Called directly, since run could throw and hide the first exception.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const
{
    // The message is that of the latest call on the connection, so no other call may come between
    // a failure and this.
    throw std::runtime_error(fmt::format("{}: {}", m_file.string(), sqlite3_errmsg(m_connection.get())));
}

} // namespace server
