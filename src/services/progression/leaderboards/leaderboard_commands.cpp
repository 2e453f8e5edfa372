/*
 * Lists the fields of the leaderboard queries and their answers for the describe macros. The
 * range, local and friends queries share LeaderboardEntriesResult, so its one description serves
 * all three.
 */
#include "services/progression/leaderboards/leaderboard_commands.h"

namespace tidelark {

DESCRIBE(LeaderboardEntriesResult) {
    FIELDS(leaderboardId, entries, totalEntries);
}
DESCRIBE(GetUserLeaderboardEntryCommand::Record) {
    FIELDS(entry, totalEntries);
}
DESCRIBE(GetUserLeaderboardEntryCommand::Params) {
    FIELD(leaderboardId);
}
// The record is a struct of its own, so it has its own description above.
DESCRIBE(GetUserLeaderboardEntryCommand::Result) {
    FIELDS(leaderboardId, record);
}
DESCRIBE(GetLeaderboardEntriesRangeCommand::Params) {
    FIELDS(leaderboardId, minRank, maxRank);
}
DESCRIBE(GetLocalLeaderboardEntriesCommand::Params) {
    FIELDS(leaderboardId, numEntriesAbove, numEntriesBelow);
}
DESCRIBE(GetFriendsLeaderboardEntriesCommand::Params) {
    FIELDS(leaderboardId, uids);
}
DESCRIBE(GetTopFishLeaderboardCommand::Params) {
    FIELD(locationLevel);
}
DESCRIBE(GetTopFishLeaderboardCommand::Result) {
    FIELDS(locationLevel, entries);
}

} // namespace tidelark
