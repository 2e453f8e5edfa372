// The queries of the general leaderboards. Rows stay raw until the leaderboard's own row type reads them.
#pragma once

#include "connection/commands/client_command.h"
#include "engine/object/containers.h"
#include "services/player/records/leaderboard_entry.h"

namespace tidelark {

// The common answer of the queries that return several rows of one general leaderboard. Raw rows
// let one plain struct serve every row type.
struct LeaderboardEntriesResult {
    std::string leaderboardId;
    std::vector<LeaderboardEntry<RawJson>> entries;
    int totalEntries = 0;
};

struct GetUserLeaderboardEntryCommand : NonTransactionCommand {
    struct Record {
        // Null when the player has no row, so test it before reading.
        Ref<LeaderboardEntry<RawJson>> entry;
        // Text here, whereas LeaderboardEntriesResult holds its total as an int.
        std::string totalEntries;
    };
    struct Params {
        std::string leaderboardId;
    };
    struct Result {
        std::string leaderboardId;
        Record record;
    };
};

struct GetLeaderboardEntriesRangeCommand : NonTransactionCommand {
    struct Params {
        std::string leaderboardId;
        // Positions on the leaderboard, unlike the local query below, which counts rows relative
        // to the player.
        int minRank = 0;
        int maxRank = 0;
    };
    using Result = LeaderboardEntriesResult;
};

struct GetLocalLeaderboardEntriesCommand : NonTransactionCommand {
    struct Params {
        std::string leaderboardId;
        int numEntriesAbove = 0;
        int numEntriesBelow = 0;
    };
    using Result = LeaderboardEntriesResult;
};

struct GetFriendsLeaderboardEntriesCommand : NonTransactionCommand {
    struct Params {
        std::string leaderboardId;
        // A set, so a friend's id is sent at most once.
        OrderedSet<std::string> uids;
    };
    using Result = LeaderboardEntriesResult;
};

struct GetTopFishLeaderboardCommand : NonTransactionCommand {
    struct Params {
        // An empty level is a different request from level 0.
        std::optional<int> locationLevel;
    };
    struct Result {
        std::optional<int> locationLevel;
        std::vector<Ref<FishLeaderboardRow>> entries;
    };
};

} // namespace tidelark
