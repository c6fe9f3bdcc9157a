#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// One SQLite file. Values reach a statement only as bound parameters. Every failure throws `std::runtime_error`.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<Value>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement and gives the rows of its result.
    std::vector<Row> run(const std::string& statement, const Row& parameters = {});

    /// Keeps all of what `work` writes, or none of it.
    void transaction(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace server
