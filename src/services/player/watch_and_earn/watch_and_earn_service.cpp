/*
 * Claims video rewards from the server and keeps two kinds of incoming data. Global game data
 * fills a table of cooldowns by placement, while sideband data replaces the player's
 * watch-and-earn state and then triggers an event. A claim only hands back the reward and leaves
 * that state alone. The constructor opens the event channel and the subscriptions, and destroy
 * ends the subscriptions.
 */
#include "services/player/watch_and_earn/watch_and_earn_service.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"

namespace tidelark {

// The reward sits two levels down, in the response inside the result, and the descriptions below
// follow that nesting.
struct ClaimWatchAndEarnRewardCommand : ClientCommand {
    /// A refused claim is the caller's to report; the game goes on.
    static constexpr bool callerHandlesRefusal = true;
    struct Response {
        Ref<RewardedItem> rewardedItem;
        std::string placement;
    };
    struct Params {
        std::string placement;
        Instant userStartedAdTime;
    };
    struct Result {
        Ref<Response> response;
    };
};

DESCRIBE(ClaimWatchAndEarnRewardCommand::Response) {
    FIELDS(rewardedItem, placement);
}

DESCRIBE(ClaimWatchAndEarnRewardCommand::Params) {
    FIELDS(placement, userStartedAdTime);
}

DESCRIBE(ClaimWatchAndEarnRewardCommand::Result) {
    FIELD(response);
}

WatchAndEarnService::WatchAndEarnService()
    : _userService(getService<UserServiceApi>()), _connectionService(getService<ConnectionServiceApi>()) {
    // The callback supplies what a new subscriber receives. The event has no fields of its own, so
    // one default-made element is enough.
    _channel = eventHub().registerPublisher<WatchAndEarnDataUpdatedEvent>(
        this, [] { return std::vector<WatchAndEarnDataUpdatedEvent>(1); });
    // Comes after the channel is registered, because handleSidebandData publishes on it.
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &WatchAndEarnService::handleSidebandData);
    eventHub().subscribe<GlobalGameDataEvent>(this, &WatchAndEarnService::handleGlobalGameData);
}

void WatchAndEarnService::destroy() {
    // The hub may already be gone when services are torn down, so it is used only while it still
    // exists.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

Task<Ref<RewardedItem>> WatchAndEarnService::claimWatchAndEarnReward(std::string placement, Instant userStartedAdTime) {
    const auto result =
        co_await _connectionService->runCommand<ClaimWatchAndEarnRewardCommand>({placement, userStartedAdTime});
    co_return result->response->rewardedItem;
}

bool WatchAndEarnService::isPlacementSupported(const std::string& placement) const {
    // False for every placement until global game data has arrived.
    return placementCooldowns.contains(placement);
}

int64_t WatchAndEarnService::getTimeoutForPlacement(const std::string& placement) const {
    constexpr int64_t eightHours = 8 * 60 * 60;
    // The fallback is 28800 seconds, and also applies to known placements while the table is still
    // empty.
    return valueOr(placementCooldowns, placement, eightHours);
}

void WatchAndEarnService::handleGlobalGameData(const GlobalGameDataEvent& event) {
    if (!event.globalGameData) return;
    // Entries are added or overwritten but never removed, so a placement that later data leaves
    // out keeps its last cooldown.
    for (const auto& data : event.globalGameData->wtoePlacements)
        placementCooldowns[data->placement] = data->cooldownTimeInSeconds;
}

void WatchAndEarnService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    const auto user = _userService->getUser();
    // An update without watch-and-earn data changes nothing and publishes nothing. Data that comes
    // while there is no player is dropped.
    if (!user || !event.sideband || !event.sideband->watchAndEarnUserData) return;
    // Stored before the event goes out, since the event carries no data and listeners have to read
    // the player.
    user->watchAndEarnUserData = event.sideband->watchAndEarnUserData;
    _channel.publishEvent().done();
}

} // namespace tidelark
