/*
 * Wraps one SQLite connection whose statements are compiled once per text and then reused. Queries
 * pass through bound, which takes the statement from prepared and fills in its arguments, and
 * Reset readies it for the next use on every way out. Transactions are nested savepoints, counted
 * in _openTransactions, and their ends are announced to the registered callbacks.
 */
#include "server/storage/database.h"

#include "platform/errors.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

namespace tidelark::server {
namespace {

/// Bound texts are borrowed, and a statement left at a row would keep its read open.
struct Reset {
    // Serves as a unique_ptr deleter that finalizes nothing: the statement stays in _statements
    // until the connection closes.
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_connection) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. The message belongs to
        // it, so it is copied before the close, which must happen here because a throwing
        // constructor gets no destructor call.
        const IoError error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errmsg(_connection)));
        sqlite3_close(_connection);
        throw error;
    }
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(_connection, 2000);
}

Database::~Database() {
    // Statements go first: sqlite3_close refuses a connection that still has some.
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

// Found by the text's content, not its address. Nothing is evicted, so varying values belong in
// the arguments, not in the SQL.
sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto found = _statements.find(std::string_view(sql)); found != _statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) fail();
    _statements.emplace(sql, statement);
    return statement;
}

sqlite3_stmt* Database::bound(const char* sql, Arguments arguments) {
    auto* statement = prepared(sql);
    int position = 0;
    for (const auto& argument : arguments) {
        ++position;
        int outcome = SQLITE_OK;
        // A null pointer would bind NULL, which an empty string_view may hold, so "" stands in and
        // NOT NULL columns accept it. SQLITE_STATIC makes no copy: the bytes must last until
        // Reset, as the caller's arguments do.
        if (const auto* text = std::get_if<std::string_view>(&argument.value))
            outcome = sqlite3_bind_text(statement, position, text->empty() ? "" : text->data(), int(text->size()),
                                        SQLITE_STATIC);
        else if (const auto* blob = std::get_if<Blob>(&argument.value))
            outcome = sqlite3_bind_blob(statement, position, blob->bytes.empty() ? "" : blob->bytes.data(),
                                        int(blob->bytes.size()), SQLITE_STATIC);
        else outcome = sqlite3_bind_int64(statement, position, std::get<std::int64_t>(argument.value));
        // The caller's unique_ptr does not own the statement yet, so it is reset by hand.
        if (outcome != SQLITE_OK) {
            Reset()(statement);
            fail();
        }
    }
    return statement;
}

// Steps once, so further rows are ignored. No value means no row, as after a plain INSERT, while a
// NULL or empty column gives an empty string; SharedState::has relies on the difference.
std::optional<std::string> Database::run(const char* sql, Arguments arguments) {
    const std::unique_ptr<sqlite3_stmt, Reset> statement(bound(sql, arguments));
    const int outcome = sqlite3_step(statement.get());
    if (outcome == SQLITE_DONE) return std::nullopt;
    if (outcome != SQLITE_ROW) fail();
    // Copied out before Reset, which invalidates the pointer; the explicit length keeps zero bytes
    // inside packed data.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), 0));
    return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement.get(), 0))) : std::string();
}

std::vector<Database::Row> Database::rows(const char* sql, Arguments arguments) {
    const std::unique_ptr<sqlite3_stmt, Reset> statement(bound(sql, arguments));
    std::vector<Row> rows;
    const int columns = sqlite3_column_count(statement.get());
    for (;;) {
        const int outcome = sqlite3_step(statement.get());
        if (outcome == SQLITE_DONE) return rows;
        if (outcome != SQLITE_ROW) fail();
        auto& row = rows.emplace_back();
        row.reserve(std::size_t(columns));
        for (int column = 0; column < columns; ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
            row.emplace_back(bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement.get(), column)))
                                   : std::string());
        }
    }
}

std::int64_t Database::number(const char* sql, Arguments arguments) {
    const std::unique_ptr<sqlite3_stmt, Reset> statement(bound(sql, arguments));
    const int outcome = sqlite3_step(statement.get());
    if (outcome == SQLITE_DONE) return 0;
    if (outcome != SQLITE_ROW) fail();
    return sqlite3_column_int64(statement.get(), 0);
}

std::int64_t Database::lastRowId() const {
    return sqlite3_last_insert_rowid(_connection);
}

std::int64_t Database::changes() const {
    return sqlite3_changes64(_connection);
}

// An open savepoint turns autocommit off, so finding it on while transactions are still counted
// means that SQLite rolled back.
bool Database::lostTransaction() const {
    return _openTransactions > 0 && sqlite3_get_autocommit(_connection);
}

void Database::fail() const {
    throw IoError(fmt::format("Database: {}", sqlite3_errmsg(_connection)));
}

// BEGIN cannot nest, but savepoints can, and a repeated name refers to the innermost. Counted only
// once it is open, since a throw here skips the destructor.
Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.run("SAVEPOINT work");
    ++_database._openTransactions;
}

Database::Transaction::~Transaction() {
    if (_committed) return;
    --_database._openTransactions;
    // ROLLBACK TO leaves the savepoint in place, so RELEASE must remove it. Unlike run,
    // sqlite3_exec takes both statements and does not throw, which a destructor must not.
    sqlite3_exec(_database._connection, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    for (const auto& forget : _database._forgetters) forget();
}

// An inner release only merges into the outer transaction; the outermost one commits. If it
// throws, _committed is still false and the destructor undoes the work. The count drops before the
// callbacks: with two open, the inner commit leaves 1 and inTransaction() still holds.
void Database::Transaction::commit() {
    _database.run("RELEASE work");
    _committed = true;
    --_database._openTransactions;
    for (const auto& settle : _database._settlers) settle();
}

} // namespace tidelark::server
