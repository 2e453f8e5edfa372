/*
 * Asks the server to mark a tutorial stage as done, and merges the stages it reports back into the
 * User. The update methods leave the local set alone: a stage counts as done here once a delta
 * naming it reaches handleSidebandData. hasStage reads that same set, which is also how
 * updateStage spares the server a repeat.
 */
#include "services/player/tutorial/ftue_service.h"

#include "analytics/analytics_service_api.h"
#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"

namespace tidelark {

struct UpdateFtueStageCommand : ClientCommand {
    struct UpdateStageResponseData {
        Ref<RewardedItem> rewardedItem;
        std::string stage;
    };
    struct Params {
        std::string stage;
    };
    struct Result {
        Ref<UpdateStageResponseData> response;
    };
};

DESCRIBE(UpdateFtueStageCommand::UpdateStageResponseData) {
    FIELDS(rewardedItem, stage);
}

DESCRIBE(UpdateFtueStageCommand::Params) {
    FIELD(stage);
}

DESCRIBE(UpdateFtueStageCommand::Result) {
    FIELD(response);
}

FtueService::FtueService()
    : userService(getService<UserServiceApi>()), connectionService(getService<ConnectionServiceApi>()) {
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &FtueService::handleSidebandData);
}

void FtueService::destroy() {
    // At shutdown the hub may already be gone, so it is touched while its instance still exists.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

Task<bool> FtueService::updateStage(std::string stage) {
    if (hasStage(stage)) co_return false;
    const auto result = co_await connectionService->runCommand<UpdateFtueStageCommand>({stage});
    // Runs after the command has come back, so a failed command posts nothing.
    postAnalytics("ftue-stage", {{"WHAT", stage}});
    co_return bool(result->response);
}

Task<Ref<RewardedItem>> FtueService::updateStageAndGetGrant(std::string stage) {
    co_return (co_await connectionService->runCommand<UpdateFtueStageCommand>({stage}))->response->rewardedItem;
}

bool FtueService::hasStage(const std::string& stage) const {
    // Before login there is no user, and every stage counts as not done.
    const auto user = userService->getUser();
    return user && user->ftueStages.contains(stage);
}

void FtueService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    const auto user = userService->getUser();
    if (!user || !event.sideband || !event.sideband->updatedFtueStages) return;
    // Stages are added and none removed; one that is already in the set changes nothing.
    for (const auto& stage : *event.sideband->updatedFtueStages) user->ftueStages.insert(stage);
}

} // namespace tidelark
