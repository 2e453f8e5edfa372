/*
 * Joins the player's mission record, which comes with sideband data, to the mission definitions,
 * which come over a topic; either can arrive first. Both paths lead into LinkedRecordService,
 * through receiveRecord and handleNewDefinitions. The overrides here link a record to its
 * definitions and build the event for it. Claims, skips and upgrades are server commands, and none
 * of them changes the record here.
 */
#include "services/progression/achievements/achievement_service.h"

#include "connection/connection_service_api.h"
#include "services/player/sideband_data.h"
#include "services/player/user.h"
#include "services/progression/achievements/achievement_commands.h"
#include "services/progression/achievements/achievement_topic.h"

namespace tidelark {

namespace {

// Serves both kinds of claim. The parameters are taken by value, so they stay alive in the
// coroutine while it waits for the server.
Task<Ref<AchievementReward>> claim(ClaimAchievementRewardCommand::Params params) {
    const auto result = co_await runCommand<ClaimAchievementRewardCommand>(params);
    co_return result->achievementReward;
}

} // namespace

// The member pointer tells the base which field of the player holds the record.
AchievementService::AchievementService() : LinkedRecordService(&User::achievements) {
    getTopic<AchievementTopic>()->initSubscription({this, &AchievementService::handleAchievementTopicUpdates});
}

Task<Ref<AchievementReward>> AchievementService::claimAchievementReward(std::string achievementId) {
    return claim({achievementId, std::nullopt});
}

Task<Ref<AchievementReward>> AchievementService::claimAchievementItemReward(std::string achievementId, int itemIndex) {
    return claim({achievementId, itemIndex});
}

Task<> AchievementService::skipAchievementItemReward(std::string achievementId, int itemIndex) {
    return connectionService->runCommand<SkipAchievementItemCommand>({achievementId, itemIndex});
}

Task<> AchievementService::upgradeAchievementRewards(std::string achievementId) {
    return connectionService->runCommand<UpgradeAchievementRewardsCommand>({achievementId});
}

Ref<AchievementConfig> AchievementService::getConfig(const std::string& achievementId) const {
    // Searches the running groups only; applyReferences looks through the completed ones itself.
    return lastAchievementData ? findConfig(lastAchievementData->configs, achievementId) : nullptr;
}

void AchievementService::handleAchievementTopicUpdates(const Ref<AchievementData>& achievementData) {
    // An empty update keeps the definitions that are already held.
    if (!achievementData) return;
    // Stored before the base is told, because applyReferences and makeUpdatedEvent read this
    // member.
    lastAchievementData = achievementData;
    handleNewDefinitions();
}

void AchievementService::handleSidebandData(const SidebandData& sideband) {
    receiveRecord(sideband.achievements);
}

// True only when every active group has been linked. It stops at the first failure, so with three
// groups and an unknown second one, the first is already linked although the result is false.
bool AchievementService::applyReferences(AchievementUserData& record) const {
    // Past this check, an empty map gives true even when no definitions have arrived.
    if (!record.listsActiveAchievements()) return false;
    for (const auto& [id, group] : record.activeAchievements) {
        auto config = getConfig(id);
        // A record may still list a group that has been completed, so those definitions are tried
        // second.
        if (!config && lastAchievementData) config = findConfig(lastAchievementData->completedConfigs, id);
        if (!config || !group->link(config)) return false;
    }
    return true;
}

UserAchievementDataUpdatedEvent AchievementService::makeUpdatedEvent(const Ref<AchievementUserData>& record) const {
    return {.achievement = record, .achievementData = lastAchievementData};
}

} // namespace tidelark
