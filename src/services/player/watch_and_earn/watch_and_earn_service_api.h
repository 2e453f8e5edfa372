// Rewards for watching a video. Showing the video, and checking the cooldown first, are the caller's work.
#pragma once

#include "core/events/event_hub.h"
#include "engine/time/instant.h"

namespace tidelark {

struct RewardedItem;

/// `User::watchAndEarnUserData` may have changed. Every new subscriber gets one.
struct WatchAndEarnDataUpdatedEvent : EventHubEvent {};

class WatchAndEarnServiceApi {
public:
    virtual ~WatchAndEarnServiceApi() = default;

    virtual Task<Ref<RewardedItem>> claimWatchAndEarnReward(std::string placement, Instant userStartedAdTime) = 0;
    virtual bool isPlacementSupported(const std::string& placement) const = 0;
    /// The cooldown in seconds; eight hours for an unknown placement.
    virtual int64_t getTimeoutForPlacement(const std::string& placement) const = 0;
};

} // namespace tidelark
