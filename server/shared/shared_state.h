// What players share: matches, duel waits and lobbies, adventure groups, promo codes' claims, network links, the guards
// of phone numbers, the tournament schedule and reports of players. Each record is a JSON document under a kind and an
// id, kept in SQLite beside the players and changed in the same transactions, so a restart keeps it and a refused
// command leaves no trace in it. A record may be filed under keys (the ids of its players, or "waiting" for the duel
// waits that wait), by which it is found again without reading the others.
//
//     auto match = call.world.shared.load("match", matchId);
//     Match(match).phase() = "catch";
//     call.world.shared.save("match", matchId, match, {firstUserId, secondUserId});
//     for (const auto& id : call.world.shared.idsFor("lobby", call.player.id)) ...
#pragma once

#include "server/support/json.h"

#include <string>
#include <vector>

namespace tidelark::server {

class Database;
class Scheduler;

class SharedState {
public:
    SharedState(Database& database, Scheduler& scheduler);

    /// Null when there is no such record.
    Json load(std::string_view kind, std::string_view id);
    bool has(std::string_view kind, std::string_view id);
    /// Creates or replaces the record, and files it under exactly these keys.
    void save(std::string_view kind, std::string_view id, const Json& document, const std::vector<std::string>& keys);
    /// Keeps the keys it had.
    void save(std::string_view kind, std::string_view id, const Json& document);
    /// Also cancels every scheduled task whose subject is this id: a task for something gone does nothing.
    void remove(std::string_view kind, std::string_view id);
    /// Leaves the scheduled tasks, for a record filed under an id that is not its own, such as a player's: that
    /// player's other tasks must go on.
    void removeKeepingTasks(std::string_view kind, std::string_view id);

    /// The ids of the records of a kind filed under a key, oldest first.
    std::vector<std::string> idsFor(std::string_view kind, std::string_view key);
    /// Every id of a kind, oldest first.
    std::vector<std::string> ids(std::string_view kind);
    std::vector<std::string> keysOf(std::string_view kind, std::string_view id);

    /// A new id for a record of this kind, such as "match-17": never given out before on this data folder.
    std::string newId(std::string_view kind);

private:
    /// The last record read, as text and parsed: a command reads its match several times, and parsing it is most of
    /// the cost. The text is compared with the stored one at every read, so a write or undo elsewhere cannot go stale.
    struct Parsed {
        std::string kind, id, text;
        Json document;
    };

    Database& _database;
    Scheduler& _scheduler;
    Parsed _lastRead;
};

} // namespace tidelark::server
