// A thin layer over SQLite: statements with bound texts and numbers, and transactions. Failures throw IoError.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tidelark::server {

class Database {
public:
    /// Bytes that are not text.
    struct Blob {
        std::string_view bytes;
    };
    /// A text, bytes or a whole number, bound as such, so that a number compares as one in an index.
    struct Argument {
        Argument(Blob blob) : value(blob) {}
        Argument(std::string_view text) : value(text) {}
        Argument(const std::string& text) : value(std::string_view(text)) {}
        Argument(const char* text) : value(std::string_view(text)) {}
        template <std::integral Number>
        Argument(Number number) : value(std::int64_t(number)) {}
        std::variant<std::string_view, std::int64_t, Blob> value;
    };
    using Arguments = std::initializer_list<Argument>;
    /// Every column as text; a null one is empty.
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement and returns the first column of its first row, if it has one. Each text is prepared once.
    std::optional<std::string> run(const char* sql, Arguments arguments = {});
    /// Runs a query and returns all of its rows.
    std::vector<Row> rows(const char* sql, Arguments arguments = {});
    /// The first column of the first row as a number; 0 when there is none.
    std::int64_t number(const char* sql, Arguments arguments = {});
    /// The rowid of the last row inserted.
    std::int64_t lastRowId() const;
    /// How many rows the last statement changed.
    std::int64_t changes() const;
    /// Whether a transaction is open, as one that was undone within another leaves it.
    bool inTransaction() const { return _openTransactions > 0; }
    /// Whether SQLite has undone the open transaction by itself, as it may when the disk is full or failing.
    bool lostTransaction() const;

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

    /// Each is called after a transaction is undone, for what was kept of the rows it wrote, also within another.
    void whenRolledBack(std::function<void()> forget) { _forgetters.push_back(std::move(forget)); }
    /// Each is called once a transaction is committed, also within another.
    void whenCommitted(std::function<void()> settle) { _settlers.push_back(std::move(settle)); }

private:
    sqlite3* _connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
    std::vector<std::function<void()>> _forgetters;
    std::vector<std::function<void()>> _settlers;
    int _openTransactions = 0;

    sqlite3_stmt* prepared(const char* sql);
    sqlite3_stmt* bound(const char* sql, Arguments arguments);
    [[noreturn]] void fail() const;
};

} // namespace tidelark::server
