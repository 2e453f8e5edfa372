// A thin layer over SQLite: statements with bound texts, and transactions. Failures throw IoError.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tidelark::server {

class Database {
public:
    using Arguments = std::initializer_list<std::string_view>;

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement and returns the first column of its first row, if it has one. Each text is prepared once.
    std::optional<std::string> run(const char* sql, Arguments arguments = {});

    /// Undoes what ran during its life unless it is committed. Transactions may nest.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

    private:
        Database& _database;
        bool _committed = false;
    };

    /// Called after a transaction is undone, for what was kept of the rows it wrote.
    std::function<void()> onRollback;

private:
    sqlite3* _connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;

    sqlite3_stmt* prepared(const char* sql);
    [[noreturn]] void fail() const;
};

} // namespace tidelark::server
