// The tournament queries. Nothing here joins a tournament or records a round: the server does both.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "services/progression/tournaments/tournament_info.h"
#include "services/progression/tournaments/tournament_leaderboard.h"

namespace tidelark {

using TournamentCommand = NonTransactionCommand;

struct GetTournamentInfoCommand : TournamentCommand {
    struct Params {
        std::string tournamentId;
    };
    struct Result {
        // Null when the server does not know the id; TournamentService::getTournamentInfo turns
        // that into KeyNotFound.
        Ref<TournamentInfo> tournamentInfo;
    };
};

struct GetTournamentRewardsCommand : TournamentCommand {
    struct Params {
        std::string tournamentId;
    };
    struct Result {
        // Brings its own rewardTableHash, under which TournamentService caches it.
        Ref<TournamentConfig> tournamentConfig;
    };
};

struct GetTournamentLeaderboardCommand : TournamentCommand {
    struct Params {
        // The id from the player's entry, which is not the tournamentId of the queries above.
        std::string tournamentInstanceId;
        std::optional<int> stageIndex;
    };
    struct Result {
        Ref<TournamentLeaderboard> leaderboard;
    };
};

struct GetLatestTournamentEntriesCommand : TournamentCommand {
    struct Params {
        // A list, because the entry cache of TournamentService loads several instances with one
        // query.
        std::vector<std::string> tournamentInstanceIds;
    };
    struct Result {
        // Set when the query failed although a result came back. loadLatestEntries throws it.
        Ref<ServiceException> exception;
        // Keyed by tournament instance id. The reader must allow for an id that was asked for and
        // is not here.
        OrderedMap<std::string, Ref<TournamentLeaderboard::Entry>> tournamentEntries;
    };
};

struct GetGlobalTournamentLeaderboardCommand : TournamentCommand {
    struct Params {
        LeaderboardSpan leaderboardSpan = LeaderboardSpan::ALL_TIME;
    };
    struct Result {
        std::vector<Ref<TournamentLeaderboardEntry>> topPlayers;
        std::vector<Ref<TournamentLeaderboardEntry>> userLocalPlayers;
    };
};

} // namespace tidelark
