// Knows the placements that the server rewards, claims a reward after a video, and keeps the player's state current.
#pragma once

#include "core/startup/service_locator.h"
#include "engine/object/containers.h"
#include "services/player/watch_and_earn/watch_and_earn_service_api.h"

namespace tidelark {

class ConnectionServiceApi;
class UserServiceApi;
struct GlobalGameDataEvent;
struct SidebandDataUpdatedEvent;

class WatchAndEarnService : public Object, public WatchAndEarnServiceApi, public ServiceLocator::IDestroy {
public:
    WatchAndEarnService();
    // Ends the subscriptions made in the constructor, whose handlers are bound to this object.
    void destroy() override;

    // Sends the claim without looking at placementCooldowns, so a refusal comes from the server.
    Task<Ref<RewardedItem>> claimWatchAndEarnReward(std::string placement, Instant userStartedAdTime) override;
    bool isPlacementSupported(const std::string& placement) const override;
    // The configured length of the wait, not the time that is left; the player's own times are in
    // WatchAndEarnUserData.
    int64_t getTimeoutForPlacement(const std::string& placement) const override;

private:
    void handleGlobalGameData(const GlobalGameDataEvent& event);
    void handleSidebandData(const SidebandDataUpdatedEvent& event);

    Handle<UserServiceApi> _userService;
    Handle<ConnectionServiceApi> _connectionService;
    EventHubChannel<WatchAndEarnDataUpdatedEvent> _channel;
    // Seconds by placement. Being a key here is what makes a placement supported, so one with a
    // cooldown of zero still counts.
    OrderedMap<std::string, int64_t> placementCooldowns;
};

} // namespace tidelark
