/*
 * Lists, for the describe layer, the fields of stage standings and global leaderboard rows, and
 * the names of the leaderboard spans.
 */
#include "services/progression/tournaments/tournament_leaderboard.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(TournamentLeaderboard::Entry) {
    FIELDS(userId, rank, score, tiebreaker, thruChallenge, roundFinal, baseScore, baseTiebreaker, eliminatedStageIndex);
}
DESCRIBE(TournamentLeaderboard) {
    FIELD(entries);
}
DESCRIBE_ENUM(LeaderboardSpan, ALL_TIME, WEEKLY);
DESCRIBE(TournamentLeaderboardEntry) {
    FIELDS(userId, coinsEarned, rank, socialInfo);
}

} // namespace tidelark
