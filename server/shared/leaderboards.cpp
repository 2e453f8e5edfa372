/*
 * Keeps scores in one SQLite table per kind of board and answers ranks and pages from it. The
 * table is the source of truth; beside it, recently ranked boards have their sorted keys in
 * memory, loaded on first need, so that a rank is a binary search. Writes change both, taking the
 * old key out of memory while the table still holds it. Reads turn a rank into a key, or a key
 * into a rank, and then fetch just the rows of the page through the index. After a rollback the
 * kept orders are dropped and read again.
 */
#include "server/shared/leaderboards.h"

#include "server/storage/database.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark::server {
namespace {

// Equal scores rank by who reached them first. `tie` is that order negated, so that the whole order runs one way
// and a row value can seek it in the index.
constexpr const char* COLUMNS = "player, score, tie, data";

/// Boards whose order is kept in memory at once; a tournament's rounds are ranked one after another.
constexpr std::size_t ORDERS_KEPT = 8;

// Expects the columns in the order of COLUMNS. The table has no rank, so the caller supplies it;
// empty text stands for null data, as `set` writes it.
LeaderboardEntry entryOf(const Database::Row& row, std::int64_t rank) {
    return {.userId = row[0],
            .score = std::stoll(row[1]),
            .rank = rank,
            .data = row[3].empty() ? Json() : Json::parse(row[3])};
}

} // namespace

// The SQL of one table, built once. The table's name is spliced into the text, since SQL cannot
// bind a name, so it must be a plain identifier. `from` includes the key it is given and runs
// downwards; `before` excludes it and runs upwards, so its limit keeps the rows nearest to the
// key.
struct Leaderboard::Statements {
    explicit Statements(const std::string& table)
        : upsert(fmt::format("INSERT INTO {0} (board, player, score, tie, data) VALUES (?1, ?2, ?3, ?4, ?5) "
                             "ON CONFLICT (board, player) DO UPDATE SET score = ?3, tie = ?4, data = ?5",
                             table)),
          find(fmt::format("SELECT {1} FROM {0} WHERE board = ? AND player = ?", table, COLUMNS)),
          remove(fmt::format("DELETE FROM {} WHERE board = ? AND player = ?", table)),
          clear(fmt::format("DELETE FROM {} WHERE board = ?", table)),
          before(fmt::format("SELECT {1} FROM {0} WHERE board = ? AND (score, tie) > (?, ?) ORDER BY score, tie "
                             "LIMIT ?",
                             table, COLUMNS)),
          from(fmt::format("SELECT {1} FROM {0} WHERE board = ? AND (score, tie) <= (?, ?) "
                           "ORDER BY score DESC, tie DESC LIMIT ?",
                           table, COLUMNS)),
          lastTie(fmt::format("SELECT -MIN(tie) FROM {}", table)),
          keys(fmt::format("SELECT score, tie FROM {} WHERE board = ? ORDER BY score, tie", table)),
          key(fmt::format("SELECT score, tie FROM {} WHERE board = ? AND player = ?", table)) {}

    std::string upsert, find, remove, clear, before, from, lastTie, keys, key;
};

Leaderboard::Leaderboard(Database& database, std::string table)
    : _database(database), _table(std::move(table)), _sql(std::make_shared<Statements>(_table)) {
    _database.run(fmt::format("CREATE TABLE IF NOT EXISTS {} (board TEXT NOT NULL, player TEXT NOT NULL, "
                              "score INTEGER NOT NULL, tie INTEGER NOT NULL, data TEXT NOT NULL, "
                              "PRIMARY KEY (board, player))",
                              _table)
                      .c_str());
    _database.run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_by_score ON {0} (board, score, tie)", _table).c_str());
    // Lets SQLite find the lowest tie, which every `set` asks for, without reading the table.
    _database.run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_by_tie ON {0} (tie)", _table).c_str());
}

// A board without entries gets an empty order, which is kept too. The reference holds until that
// board is dropped from `_orders`, so use it before asking for another board's.
std::vector<Leaderboard::Key>& Leaderboard::orderOf(std::string_view board) {
    if (const auto found = _orders.find(board); found != _orders.end()) return found->second;
    // Makes room by dropping the first board by name; its order is read again when next needed.
    if (_orders.size() >= ORDERS_KEPT) _orders.erase(_orders.begin());
    auto& order = _orders[std::string(board)];
    for (const auto& row : _database.rows(_sql->keys.c_str(), {board}))
        order.emplace_back(std::stoll(row[0]), std::stoll(row[1]));
    return order;
}

// Takes the player's present key out of the kept order. It reads that key from the table, so it
// must run before the row is changed or deleted. Does nothing for a board that is not kept or a
// player without a score.
void Leaderboard::forgetKey(std::string_view board, std::string_view userId) {
    const auto order = _orders.find(board);
    if (order == _orders.end()) return;
    const auto rows = _database.rows(_sql->key.c_str(), {board, userId});
    if (rows.empty()) return;
    const Key key(std::stoll(rows[0][0]), std::stoll(rows[0][1]));
    if (const auto at = std::ranges::lower_bound(order->second, key); at != order->second.end() && *at == key)
        order->second.erase(at);
}

void Leaderboard::set(std::string_view board, std::string_view userId, std::int64_t score, const Json& data) {
    // One below the lowest tie in the whole table: if that is -7, this is -8. Among equal scores
    // the newer key is thus the smaller and ranks lower. Setting an unchanged score also takes a
    // new tie, and so falls behind its equals.
    const auto tie = -(_database.number(_sql->lastTie.c_str()) + 1);
    forgetKey(board, userId);
    _database.run(_sql->upsert.c_str(), {board, userId, score, tie, data.isNull() ? std::string() : data.dump()});
    // A board that is not kept needs nothing here: `orderOf` will read the new row with the rest.
    if (const auto order = _orders.find(board); order != _orders.end()) {
        const Key key(score, tie);
        order->second.insert(std::ranges::lower_bound(order->second, key), key);
    }
}

bool Leaderboard::raise(std::string_view board, std::string_view userId, std::int64_t score, const Json& data) {
    const auto held = entry(board, userId);
    // An equal score is turned away as well, so the player keeps the earlier tie and the place it
    // gives.
    if (held && held->score >= score) return false;
    set(board, userId, score, data);
    return true;
}

std::int64_t Leaderboard::add(std::string_view board, std::string_view userId, std::int64_t amount) {
    const auto held = entry(board, userId);
    // The data already held is written back with the new score; a player's first score has none.
    const auto score = (held ? held->score : 0) + amount;
    set(board, userId, score, held ? held->data : Json());
    return score;
}

void Leaderboard::remove(std::string_view board, std::string_view userId) {
    forgetKey(board, userId);
    _database.run(_sql->remove.c_str(), {board, userId});
}

void Leaderboard::clear(std::string_view board) {
    _database.run(_sql->clear.c_str(), {board});
    _orders.erase(std::string(board));
}

std::int64_t Leaderboard::size(std::string_view board) {
    return std::int64_t(orderOf(board).size());
}

// One more than the number of keys strictly above this one. With (10,-3), (20,-2), (20,-1) kept,
// the key (20,-2) has one above it and gets rank 2.
std::int64_t Leaderboard::place(std::string_view board, std::int64_t score, std::int64_t tie) {
    const auto& order = orderOf(board);
    return std::int64_t(order.end() - std::ranges::upper_bound(order, Key(score, tie))) + 1;
}

std::optional<LeaderboardEntry> Leaderboard::entry(std::string_view board, std::string_view userId) {
    const auto rows = _database.rows(_sql->find.c_str(), {board, userId});
    if (rows.empty()) return std::nullopt;
    return entryOf(rows[0], place(board, std::stoll(rows[0][1]), std::stoll(rows[0][2])));
}

// From the order kept in memory straight to the first entry's place in the index, however far down it is.
std::vector<LeaderboardEntry> Leaderboard::top(std::string_view board, std::int64_t count, std::int64_t first) {
    first = std::max<std::int64_t>(first, 1);
    const auto& order = orderOf(board);
    // SQLite takes a negative LIMIT as no limit, so such a count must not reach the query.
    if (count <= 0 || first > std::int64_t(order.size())) return {};
    // The order ascends, so rank 1 is its last key and, of 100 keys, rank 30 is at index 70.
    const auto key = order[order.size() - std::size_t(first)];
    std::vector<LeaderboardEntry> entries;
    for (const auto& row : _database.rows(_sql->from.c_str(), {board, key.first, key.second, count}))
        entries.push_back(entryOf(row, first + std::int64_t(entries.size())));
    return entries;
}

std::vector<LeaderboardEntry> Leaderboard::around(std::string_view board, std::string_view userId, std::int64_t count) {
    const auto rows = _database.rows(_sql->find.c_str(), {board, userId});
    // `top` answers a count of zero or less with an empty page.
    if (rows.empty() || count <= 0) return top(board, count);
    const auto score = std::stoll(rows[0][1]);
    const auto tie = std::stoll(rows[0][2]);
    const auto rank = place(board, score, tie);

    // Those ranked below the player come from the index as far as the page needs them; the rest of it above.
    auto below = _database.rows(_sql->from.c_str(), {board, score, tie, count});
    // The player's own row counts among those below. For a page of 5, rank 10 of 11 has 2 rows
    // there, so 3 are wanted above and the page runs from 7 to 11. With 3 or more there, 2 are
    // wanted above, or fewer near the top.
    const auto wantedAbove = std::min(rank - 1, count - std::min(std::int64_t(below.size()), count - count / 2));
    auto above = _database.rows(_sql->before.c_str(), {board, score, tie, wantedAbove});
    // They came nearest first; the page needs the highest first.
    std::ranges::reverse(above);
    // Up to a full page was fetched below, to fill the page when few rank above; what is too much
    // goes now.
    below.resize(std::size_t(std::min<std::int64_t>(std::int64_t(below.size()), count - std::int64_t(above.size()))));

    std::vector<LeaderboardEntry> entries;
    entries.reserve(above.size() + below.size());
    auto next = rank - std::int64_t(above.size());
    for (const auto& row : above) entries.push_back(entryOf(row, next++));
    for (const auto& row : below) entries.push_back(entryOf(row, next++));
    return entries;
}

// Ranks count within this list, not the board, so the kept order is not used. Players without a
// score are left out.
std::vector<LeaderboardEntry> Leaderboard::among(std::string_view board, const std::vector<std::string>& userIds) {
    std::vector<std::pair<Database::Row, std::int64_t>> found;
    for (const auto& userId : userIds)
        for (auto& row : _database.rows(_sql->find.c_str(), {board, userId})) found.emplace_back(std::move(row), 0);
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        const auto key = [](const Database::Row& row) { return std::pair(std::stoll(row[1]), std::stoll(row[2])); };
        return key(a.first) > key(b.first);
    });
    std::vector<LeaderboardEntry> entries;
    entries.reserve(found.size());
    for (const auto& [row, unused] : found) entries.push_back(entryOf(row, std::int64_t(entries.size()) + 1));
    return entries;
}

Leaderboards::Leaderboards(Database& database) {
    // In the order of LeaderboardKind, whose value is the index that `of` uses: a new kind needs
    // its table at the same position.
    for (const char* table : {"board_tournament_round", "board_tournament_stage", "board_adventure_group",
                              "board_global", "board_friends", "board_top_fish"})
        _boards.emplace_back(database, table);
    // The kept orders may hold keys from the writes just undone. The callback holds `this`, so
    // this object must stay where it is.
    database.whenRolledBack([this] {
        for (auto& board : _boards) board.forget();
    });
}

} // namespace tidelark::server
