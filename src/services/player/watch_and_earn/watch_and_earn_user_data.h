// When the player may next watch a rewarded video, and how far along the progressive track they are.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"
#include "engine/time/period.h"

namespace tidelark {

struct WatchAndEarnUserData {
    struct ProgressiveRewardTrackState {
        Instant startTime;
        int nextToClaimIndex = 0;
        std::string id;
        Period duration;
    };

    struct ProgressiveRewardData {
        Ref<ProgressiveRewardTrackState> previousRewardTrack;
        Ref<ProgressiveRewardTrackState> currentRewardTrack;
    };

    /// By placement.
    OrderedMap<std::string, Instant> nextAvailableTimes;
    Ref<ProgressiveRewardData> progressiveRewards;
};

} // namespace tidelark
