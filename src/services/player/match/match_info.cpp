/*
 * Lists the fields by which a match, its players and its result lines are serialized; answers such
 * as forfeited() are derived from those fields and so are absent here.
 */
#include "services/player/match/match_info.h"

#include "engine/describe/describe.h"
#include "services/player/fishing/inventory.h"
#include "services/player/match/match_scorecard.h"

namespace tidelark {

// eliminated() counts every status but ACTIVE, so a value added here and in the enum makes a
// player eliminated.
DESCRIBE_ENUM(MatchPlayerInfo::MatchStatus, ACTIVE, ELIMINATED, FORFEITED, DISCONNECTED);

DESCRIBE(MatchBotConfig) {}

DESCRIBE(H2HStatOverrides) {
    FIELDS(wins, losses, trophies);
}

DESCRIBE(MatchPlayerInfo) {
    FIELDS(userId, botConfig, inventory, userLevel, h2hStatOverrides);
}

DESCRIBE(MatchInfo) {
    FIELDS(id, players, locationId, scorecard, chatChannelId, isFriendMatch, zeroTrophiesToLose,
           allowTrophiesInFriendMatches);
}

DESCRIBE(MatchLeaderboardEntry) {
    FIELDS(userId, matchStatus);
}

DESCRIBE(MatchHoleLeaderboardEntry, MatchLeaderboardEntry) {
    FIELDS(holeCompleted, distanceToHole);
}

} // namespace tidelark
