/*
 * Lists, for the describe layer, the fields that each tournament query sends and gets back. A
 * field added to one of these structs needs an entry in its list here as well.
 */
#include "services/progression/tournaments/tournament_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(GetTournamentInfoCommand::Params) {
    FIELD(tournamentId);
}
DESCRIBE(GetTournamentInfoCommand::Result) {
    FIELD(tournamentInfo);
}
DESCRIBE(GetTournamentRewardsCommand::Params) {
    FIELD(tournamentId);
}
DESCRIBE(GetTournamentRewardsCommand::Result) {
    FIELD(tournamentConfig);
}
DESCRIBE(GetTournamentLeaderboardCommand::Params) {
    FIELDS(tournamentInstanceId, stageIndex);
}
DESCRIBE(GetTournamentLeaderboardCommand::Result) {
    FIELD(leaderboard);
}
DESCRIBE(GetLatestTournamentEntriesCommand::Params) {
    FIELD(tournamentInstanceIds);
}
// The exception is part of an ordinary result, so loadLatestEntries tests it before it reads the
// entries.
DESCRIBE(GetLatestTournamentEntriesCommand::Result) {
    FIELDS(exception, tournamentEntries);
}
DESCRIBE(GetGlobalTournamentLeaderboardCommand::Params) {
    FIELD(leaderboardSpan);
}
DESCRIBE(GetGlobalTournamentLeaderboardCommand::Result) {
    FIELDS(topPlayers, userLocalPlayers);
}

} // namespace tidelark
