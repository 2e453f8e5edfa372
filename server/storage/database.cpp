#include "server/storage/database.h"

#include "platform/errors.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

namespace tidelark::server {

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_connection) != SQLITE_OK) {
        const IoError error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errmsg(_connection)));
        sqlite3_close(_connection);
        throw error;
    }
    sqlite3_busy_timeout(_connection, 2000);
}

Database::~Database() {
    sqlite3_close(_connection);
}

std::optional<std::string> Database::run(const char* sql, Arguments arguments) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection, sql, -1, &prepared, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const auto argument : arguments) {
        const char* text = argument.empty() ? "" : argument.data();
        if (sqlite3_bind_text(prepared, ++position, text, int(argument.size()), SQLITE_STATIC) != SQLITE_OK) fail();
    }

    const int outcome = sqlite3_step(prepared);
    if (outcome == SQLITE_DONE) return std::nullopt;
    if (outcome != SQLITE_ROW) fail();
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(prepared, 0))) : std::string();
}

void Database::fail() const {
    throw IoError(fmt::format("Database: {}", sqlite3_errmsg(_connection)));
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.run("SAVEPOINT work");
}

Database::Transaction::~Transaction() {
    if (!_committed) sqlite3_exec(_database._connection, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    _database.run("RELEASE work");
    _committed = true;
}

} // namespace tidelark::server
