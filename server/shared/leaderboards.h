// Scores that rank players: a table per kind, and in it a board per instance (a tournament round and stage, an
// adventure group, one global board, a top fish per species), with an index on the score. A rank, a page around a
// player and the top entries are answered from the index, without reading every entry or any player.
//
//     auto& board = call.world.leaderboards.of(LeaderboardKind::TournamentRound);
//     board.raise(roundId, call.player.id, weight, {{"fishId", fishId}});   // Keeps the best.
//     const auto rank = board.entry(roundId, call.player.id)->rank;         // 1 for the first.
//     const auto page = board.around(roundId, call.player.id, 50);
//
// Higher scores rank first; of equal ones, the one reached first.
#pragma once

#include "server/support/json.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tidelark::server {

class Database;

enum class LeaderboardKind { TournamentRound, TournamentStage, AdventureGroup, Global, Friends, TopFish };

struct LeaderboardEntry {
    std::string userId;
    std::int64_t score = 0;
    /// From 1.
    std::int64_t rank = 0;
    /// Whatever the rules keep beside the score, such as the fish that scored it.
    Json data;
};

class Leaderboard {
public:
    Leaderboard(Database& database, std::string table);

    /// Sets the player's score, whether higher or lower.
    void set(std::string_view board, std::string_view userId, std::int64_t score, const Json& data = {});
    /// Sets it only when it beats the one the player has. True when it did.
    bool raise(std::string_view board, std::string_view userId, std::int64_t score, const Json& data = {});
    /// Adds to the player's score, which starts at 0. Returns the new score.
    std::int64_t add(std::string_view board, std::string_view userId, std::int64_t amount);
    void remove(std::string_view board, std::string_view userId);
    void clear(std::string_view board);

    /// With its rank; none for a player without a score.
    std::optional<LeaderboardEntry> entry(std::string_view board, std::string_view userId);
    std::int64_t size(std::string_view board);
    /// `count` entries from rank `first` on.
    std::vector<LeaderboardEntry> top(std::string_view board, std::int64_t count, std::int64_t first = 1);
    /// A page of `count` entries with the player as near its middle as the ends allow; the top page for a player
    /// without a score.
    std::vector<LeaderboardEntry> around(std::string_view board, std::string_view userId, std::int64_t count);
    /// These players only, ranked among themselves, as for a list of friends.
    std::vector<LeaderboardEntry> among(std::string_view board, const std::vector<std::string>& userIds);

    /// Drops what it keeps in memory, as after a transaction is undone.
    void forget() { _orders.clear(); }

private:
    /// Score, then the order in which it was reached, negated.
    using Key = std::pair<std::int64_t, std::int64_t>;

    Database& _database;
    std::string _table;
    struct Statements;
    std::shared_ptr<Statements> _sql;
    /// The keys of recently ranked boards, in ascending order: counting the entries above one in SQLite's index
    /// would take as long as there are of them.
    std::map<std::string, std::vector<Key>, std::less<>> _orders;

    std::vector<Key>& orderOf(std::string_view board);
    void forgetKey(std::string_view board, std::string_view userId);
    std::int64_t place(std::string_view board, std::int64_t score, std::int64_t tie);
};

class Leaderboards {
public:
    explicit Leaderboards(Database& database);
    Leaderboards(const Leaderboards&) = delete;
    Leaderboards& operator=(const Leaderboards&) = delete;

    Leaderboard& of(LeaderboardKind kind) { return _boards[std::size_t(kind)]; }

private:
    std::vector<Leaderboard> _boards;
};

} // namespace tidelark::server
