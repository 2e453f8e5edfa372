/*
 * Describes the duel's events and the records they carry, with MatchEvent as the base of each
 * event.
 */
#include "services/player/h2h/h2h_match_events.h"

#include "engine/describe/describe.h"
#include "services/player/fishing/cast_result.h"

namespace tidelark {

DESCRIBE(FishRecord) {
    FIELDS(castResult, catchIndex, totalPoints);
}

DESCRIBE(H2HMatchLeaderboardEntry, MatchLeaderboardEntry) {
    FIELDS(score, topFishRecords);
}

// Without fields of its own; its arrival is the news.
DESCRIBE(H2HMatchStartedEvent, MatchEvent) {}

DESCRIBE(H2HSelectFishStartedEvent, MatchEvent) {
    FIELDS(expireTime, playerFishOptions, playerFishSelections);
}

DESCRIBE(H2HSelectFishCompleteEvent, MatchEvent) {
    FIELDS(playerFishSelections, targetFishIds);
}

DESCRIBE(H2HCatchFishStartedEvent, MatchEvent) {
    FIELDS(expireTime, playerFishRecords);
}

// The base named here skips H2HPlayerEvent, so the userId declared there has to be listed with
// this event's own fields.
DESCRIBE(H2HPlayerCastEvent, MatchEvent) {
    FIELDS(userId, lureId, boosts, castIds);
}

DESCRIBE(H2HPlayerKeptFishEvent, MatchEvent) {
    FIELDS(userId, fishRecord);
}

DESCRIBE(H2HCatchFishCompleteEvent, MatchEvent) {}

DESCRIBE(H2HMatchCompleteEvent, MatchEvent) {
    FIELDS(results, finalStatus);
}

} // namespace tidelark
