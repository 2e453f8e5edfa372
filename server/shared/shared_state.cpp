/*
 * Keeps JSON documents in one table, the keys they are filed under in a second and a counter per
 * kind in a third. Reads and writes go straight to SQLite, so they follow whatever transaction the
 * caller has open; only the parsing of the last document loaded is spared. Lookups by key join
 * back to the documents, and removal also reaches into the scheduler.
 */
#include "server/shared/shared_state.h"

#include "server/shared/scheduler.h"
#include "server/storage/database.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

// Run at each construction, hence IF NOT EXISTS throughout. The primary key of shared_keys serves
// lookups by key; the index serves those by record, when its keys are listed or deleted.
constexpr const char* SET_UP[] = {
    ("CREATE TABLE IF NOT EXISTS shared (kind TEXT NOT NULL, id TEXT NOT NULL, document TEXT NOT NULL, "
     "PRIMARY KEY (kind, id))"),
    ("CREATE TABLE IF NOT EXISTS shared_keys (kind TEXT NOT NULL, key TEXT NOT NULL, id TEXT NOT NULL, "
     "PRIMARY KEY (kind, key, id))"),
    "CREATE INDEX IF NOT EXISTS shared_keys_by_record ON shared_keys (kind, id)",
    "CREATE TABLE IF NOT EXISTS serials (kind TEXT PRIMARY KEY, last INTEGER NOT NULL)",
};

std::vector<std::string> firstColumn(const std::vector<Database::Row>& rows) {
    std::vector<std::string> values;
    values.reserve(rows.size());
    for (const auto& row : rows) values.push_back(row[0]);
    return values;
}

} // namespace

SharedState::SharedState(Database& database, Scheduler& scheduler) : _database(database), _scheduler(scheduler) {
    for (const char* statement : SET_UP) _database.run(statement);
}

Json SharedState::load(std::string_view kind, std::string_view id) {
    auto text = _database.run("SELECT document FROM shared WHERE kind = ? AND id = ?", {kind, id});
    if (!text) return Json();
    // The stored text is fetched even on a hit, so what a hit saves is the parse alone.
    if (_lastRead.kind != kind || _lastRead.id != id || _lastRead.text != *text) {
        auto document = Json::parse(*text);
        _lastRead = {std::string(kind), std::string(id), std::move(*text), document};
        return document;
    }
    return _lastRead.document;
}

bool SharedState::has(std::string_view kind, std::string_view id) {
    return _database.run("SELECT 1 FROM shared WHERE kind = ? AND id = ?", {kind, id}).has_value();
}

// An upsert keeps the row and its rowid, where INSERT OR REPLACE would make a new one and move a
// resaved record to the end of idsFor and ids.
void SharedState::save(std::string_view kind, std::string_view id, const Json& document) {
    _database.run("INSERT INTO shared VALUES (?1, ?2, ?3) ON CONFLICT (kind, id) DO UPDATE SET document = ?3",
                  {kind, id, document.dump()});
}

void SharedState::save(std::string_view kind, std::string_view id, const Json& document,
                       const std::vector<std::string>& keys) {
    save(kind, id, document);
    _database.run("DELETE FROM shared_keys WHERE kind = ? AND id = ?", {kind, id});
    // A key listed twice, as in {"a", "a"}, is filed once instead of failing on the primary key.
    for (const auto& key : keys) _database.run("INSERT OR IGNORE INTO shared_keys VALUES (?, ?, ?)", {kind, key, id});
}

void SharedState::remove(std::string_view kind, std::string_view id) {
    removeKeepingTasks(kind, id);
    // Matches the subject alone, whatever the kind of record.
    _scheduler.cancelAllFor(id);
}

void SharedState::removeKeepingTasks(std::string_view kind, std::string_view id) {
    _database.run("DELETE FROM shared WHERE kind = ? AND id = ?", {kind, id});
    _database.run("DELETE FROM shared_keys WHERE kind = ? AND id = ?", {kind, id});
}

std::vector<std::string> SharedState::idsFor(std::string_view kind, std::string_view key) {
    // The join supplies the rowid to order by, and passes over keys that have no document.
    return firstColumn(_database.rows("SELECT k.id FROM shared_keys k JOIN shared s ON s.kind = k.kind AND s.id = k.id "
                                      "WHERE k.kind = ? AND k.key = ? ORDER BY s.rowid",
                                      {kind, key}));
}

std::vector<std::string> SharedState::ids(std::string_view kind) {
    return firstColumn(_database.rows("SELECT id FROM shared WHERE kind = ? ORDER BY rowid", {kind}));
}

std::vector<std::string> SharedState::keysOf(std::string_view kind, std::string_view id) {
    return firstColumn(
        _database.rows("SELECT key FROM shared_keys WHERE kind = ? AND id = ? ORDER BY key", {kind, id}));
}

std::string SharedState::newId(std::string_view kind) {
    // The first call for "match" inserts 1 and gives "match-1"; the next raises it to 2. Removing
    // records leaves the counter alone, so their numbers are not reused.
    _database.run("INSERT INTO serials VALUES (?, 1) ON CONFLICT (kind) DO UPDATE SET last = last + 1", {kind});
    return fmt::format("{}-{}", kind, _database.number("SELECT last FROM serials WHERE kind = ?", {kind}));
}

} // namespace tidelark::server
