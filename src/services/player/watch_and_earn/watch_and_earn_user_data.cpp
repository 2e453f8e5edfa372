/*
 * Lists the serialized fields of the player's watch-and-earn state; the previous and the current
 * reward track share one layout.
 */
#include "services/player/watch_and_earn/watch_and_earn_user_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(WatchAndEarnUserData::ProgressiveRewardTrackState) {
    FIELDS(startTime, nextToClaimIndex, id, duration);
}

DESCRIBE(WatchAndEarnUserData::ProgressiveRewardData) {
    FIELDS(previousRewardTrack, currentRewardTrack);
}

DESCRIBE(WatchAndEarnUserData) {
    FIELDS(nextAvailableTimes, progressiveRewards);
}

} // namespace tidelark
