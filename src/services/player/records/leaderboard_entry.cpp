/*
 * Describes the fish leaderboard records for serialization, while the generic row template carries
 * its own description in the header.
 */
#include "services/player/records/leaderboard_entry.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FishPointsRowData) {
    FIELDS(points, caughtTime);
}

DESCRIBE(FishLeaderboardRow) {
    FIELDS(fishId, leaderboardEntry);
}

DESCRIBE(LeaderboardSidebandData) {
    FIELDS(leaderboardId, userEntry, totalEntries);
}

} // namespace tidelark
