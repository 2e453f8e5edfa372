#include "server/storage/account_store.h"

#include "platform/codec/base64.h"
#include "platform/codec/digest.h"
#include "platform/files.h"
#include "server/game/records/stored_player.h"

namespace tidelark::server {
namespace {

/// Far more than play at once on one server; those who go offline are let go sooner (forgetPlayer).
constexpr std::size_t REMEMBERED_PLAYERS = 4096;
/// The players that one request opens, with room to spare: a duel's, a friend's, a gift's.
constexpr std::size_t PARSED_PLAYERS = 64;

constexpr const char* SET_UP[] = {
    "PRAGMA journal_mode = WAL",
    // A commit is written without a sync, so a process killed after it keeps it; the socket server syncs the log a
    // few milliseconds later (LogSyncer), which is all that a power cut can take.
    "PRAGMA synchronous = NORMAL",
    // Pages that many commands change are copied into the database once for all of them. The socket server copies
    // them every two seconds beside this connection, which copies them itself, and waits for the disk, only when the
    // log outgrows what thousands of commands a second write in that time.
    "PRAGMA wal_autocheckpoint = 20000",
    // A player's row fills most of a page, and the players at play take turns: a cache a little short of them all
    // misses them all the same, so it holds the pages that every command passes, and little more.
    "PRAGMA cache_size = -1024",
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, document TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, player TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS phones (player TEXT PRIMARY KEY, digest TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS pictures (player TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, base64 TEXT NOT NULL)",
};

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    return upper;
}

/// A packed document cannot be searched, so what players are found by has a column of its own.
void addReferralCodes(Database& database) {
    if (database.number("SELECT count(*) FROM pragma_table_info('players') WHERE name = 'referralCode'") > 0) return;
    database.run("ALTER TABLE players ADD COLUMN referralCode TEXT");
    database.run("UPDATE players SET referralCode = upper(json_extract(document, '$.user.referrals.code'))");
    database.run("CREATE INDEX players_by_referral_code ON players (referralCode)");
}

std::string digestOf(std::string_view secret) {
    return toHex(sha256(secret));
}

Path privateDatabaseFile(const Path& dataFolder) {
    const auto file = dataFolder / "players.sqlite";
    if (!std::filesystem::exists(file)) writeFileAtomically(file, "", FileAccess::OwnerOnly);
    return file;
}

} // namespace

AccountStore::AccountStore(const Path& dataFolder) : _database(privateDatabaseFile(dataFolder)) {
    for (const char* statement : SET_UP) _database.run(statement);
    addReferralCodes(_database);
    // A transaction undone within another cannot tell which of the players written since the outermost began it
    // wrote: all of them are read again, and the outermost's end, whichever it is, lets go of their names.
    _database.whenRolledBack([this] {
        for (const auto& userId : _written) _players.erase(userId);
        if (!_database.inTransaction()) _written.clear();
        _parsed.clear();
    });
    // A request parses each of its players once, and lets them go with its commit, also within the transaction of a
    // turn: the turn's players would otherwise stay parsed, all at once, until its end.
    _database.whenCommitted([this] {
        if (!_database.inTransaction()) _written.clear();
        _parsed.clear();
    });
}

void AccountStore::remember(std::string_view userId, std::string_view stored) {
    // The first by id rather than the oldest: ids are random, so it is as good a choice, and needs no order kept.
    if (_players.size() >= REMEMBERED_PLAYERS && !_players.contains(userId)) _players.erase(_players.begin());
    // A string of its own size: the packer's buffer is as large as the largest document it has deflated.
    _players.insert_or_assign(std::string(userId), std::string(stored));
}

void AccountStore::makeRoomFor(std::string_view userId) {
    // Reads outside a transaction are let go at the next commit; a long run of them, all at once.
    if (_parsed.size() >= PARSED_PLAYERS && !_parsed.contains(userId)) _parsed.clear();
}

std::shared_ptr<const Json> AccountStore::keepParsed(std::string_view userId, Json player,
                                                     const RecordArena::Lease& lease) {
    // Made in the arena, and destroyed only when it holds memory of another resource: the arena's goes all at once.
    auto* kept = new (_arena.allocate(sizeof(Json), alignof(Json))) Json(std::move(player));
    return _parsed[std::string(userId)] = std::shared_ptr<const Json>(kept, [lease](const Json* held) {
               if (held->resource() != lease.room()) std::destroy_at(held);
           });
}

std::shared_ptr<const Json> AccountStore::findPlayer(std::string_view userId) {
    if (const auto found = _parsed.find(userId); found != _parsed.end()) return found->second;
    std::optional<std::string> read;
    std::string_view stored;
    if (const auto found = _players.find(userId); found != _players.end()) {
        stored = found->second;
    } else {
        read = _database.run("SELECT document FROM players WHERE id = ?", {userId});
        if (!read) return nullptr;
        remember(userId, *read);
        stored = *read;
    }
    // Room is made before the lease is taken, so that letting go of the others lets go of the arena too; the record
    // is parsed into it after. Held the other way round, a run of reads without a commit never let go of it.
    makeRoomFor(userId);
    const auto lease = _arena.lease();
    return keepParsed(userId, unpacked(stored), lease);
}

// Deflated, a player's document is a fraction of the bytes that each command writes. Folders of older servers hold it
// as text, which is read as ever.
Json AccountStore::unpacked(std::string_view stored) {
    return Json::parse(stored.starts_with('{') ? stored : _packer.unpackInPlace(stored), &_arena);
}

bool AccountStore::hasPlayer(std::string_view userId) {
    return _parsed.contains(userId) || _players.contains(userId) ||
           _database.run("SELECT 1 FROM players WHERE id = ?", {userId}).has_value();
}

void AccountStore::forgetPlayer(std::string_view userId) {
    if (const auto found = _players.find(userId); found != _players.end()) _players.erase(found);
    if (const auto found = _parsed.find(userId); found != _parsed.end()) _parsed.erase(found);
}

Json AccountStore::loadPlayer(std::string_view userId) {
    const auto player = findPlayer(userId);
    return player ? *player : Json();
}

void AccountStore::savePlayer(std::string_view userId, Json player) {
    _text.clear();
    player.dumpTo(_text);
    const auto document = _packer.packInPlace(_text);
    const auto code = upperCase(referralCodeIn(storedUserOf(std::as_const(player))).textOr());
    // The code hardly ever changes, and its index is written only when it does.
    _database.run("UPDATE players SET document = ?2 WHERE id = ?1 AND referralCode IS ?3",
                  {userId, Database::Blob{document}, code});
    if (_database.changes() == 0)
        _database.run("INSERT INTO players (id, document, referralCode) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (id) DO UPDATE SET document = ?2, referralCode = ?3",
                      {userId, Database::Blob{document}, code});
    _written.emplace(userId);
    remember(userId, document);
    // A player saved from a command lies in the arena, which the command's Player holds meanwhile, so the room is made
    // as for a read.
    makeRoomFor(userId);
    keepParsed(userId, std::move(player), _arena.lease());
}

std::optional<std::string> AccountStore::findUserByReferralCode(std::string_view code) {
    if (code.empty()) return std::nullopt;
    return _database.run("SELECT id FROM players WHERE referralCode = ?1 LIMIT 1", {upperCase(code)});
}

std::optional<std::string> AccountStore::newestUserId() {
    // Bots are players too, but no client plays them.
    return _database.run("SELECT id FROM players WHERE id NOT LIKE 'bot:%' ORDER BY rowid DESC LIMIT 1");
}

void AccountStore::deletePlayer(std::string_view userId) {
    forgetPlayer(userId);
    _database.run("DELETE FROM players WHERE id = ?", {userId});
    _database.run("DELETE FROM tokens WHERE player = ?", {userId});
    setPhone(userId, {});
    deletePicture(userId);
}

std::optional<std::string> AccountStore::findUserByToken(std::string_view token) {
    return _database.run("SELECT player FROM tokens WHERE digest = ?", {digestOf(token)});
}

void AccountStore::addToken(std::string_view token, std::string_view userId) {
    _database.run("INSERT INTO tokens VALUES (?, ?)", {digestOf(token), userId});
}

std::optional<std::string> AccountStore::findUserByPhone(std::string_view number) {
    return _database.run("SELECT player FROM phones WHERE digest = ?", {digestOf(number)});
}

void AccountStore::setPhone(std::string_view userId, std::string_view number) {
    _database.run("DELETE FROM phones WHERE player = ?", {userId});
    if (!number.empty()) _database.run("INSERT INTO phones VALUES (?, ?)", {userId, digestOf(number)});
}

// Clients cache by address, so a new picture needs a new name.
std::string AccountStore::savePicture(std::string_view userId, std::string_view png) {
    auto name = digestOf(std::string(userId).append(png)).substr(0, 32) + ".png";
    _database.run("INSERT OR REPLACE INTO pictures VALUES (?, ?, ?)", {userId, name, encodeBase64(png)});
    return name;
}

void AccountStore::deletePicture(std::string_view userId) {
    _database.run("DELETE FROM pictures WHERE player = ?", {userId});
}

std::optional<std::string> AccountStore::loadPicture(std::string_view name) {
    const auto text = _database.run("SELECT base64 FROM pictures WHERE name = ?", {name});
    return text ? std::optional(decodeBase64(*text)) : std::nullopt;
}

} // namespace tidelark::server
