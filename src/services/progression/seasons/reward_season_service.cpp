/*
 * Joins two streams: season definitions from the topic and the player's record from the sideband.
 * applyReferences does the join, by season id through getConfig, which knows the current and the
 * previous season. Claiming and buying only send a command; neither touches the stored record
 * here.
 */
#include "services/progression/seasons/reward_season_service.h"

#include "connection/connection_service_api.h"
#include "services/player/sideband_data.h"
#include "services/player/user.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/seasons/reward_season_commands.h"
#include "services/progression/store/store_service_api.h"

namespace tidelark {

RewardSeasonService::RewardSeasonService() : LinkedRecordService(&User::rewardSeason) {
    getTopic<RewardSeasonTopic>()->initSubscription({this, &RewardSeasonService::handleRewardSeasonTopicUpdates});
}

Task<Ref<RewardedItem>> RewardSeasonService::claimRewardSeasonItemReward(std::string seasonId, int stage,
                                                                         bool standard) {
    const auto result =
        co_await connectionService->runCommand<ClaimRewardSeasonRewardCommand>({seasonId, stage, standard});
    co_return result->rewardedItem;
}

Task<> RewardSeasonService::purchaseStageUnlock(std::string seasonId, int stage, CurrencyPrice expectedPrice) {
    return connectionService->runCommand<PurchaseRewardSeasonStageUnlockCommand>({seasonId, stage, expectedPrice});
}

Ref<RewardSeasonConfig> RewardSeasonService::getConfig(const std::string& seasonId) const {
    for (const auto& config : {lastRewardSeasonData.currentConfig, lastRewardSeasonData.prevConfig})
        if (config && config->id == seasonId) return config;
    return {};
}

bool RewardSeasonService::isEligibleForBundlePurchase() const {
    if (!userService || !user() || !user()->rewardSeason) return false;
    const auto entry = user()->rewardSeason->activeEntry;
    if (!entry || !entry->config) return false;
    const auto bundle = getService<StoreServiceApi>()->getItemDefn(entry->config->passPriceBonusStoreItemId);
    if (!bundle || bundle->rewardIds.empty()) return false;
    // Only the first reward of the bundle is asked for its stage unlocks.
    const auto reward = getService<RewardServiceApi>()->rewardItemFromRewardId(bundle->rewardIds.front());
    // With vaultIndex 9 and stage 4 the first locked one, the count is 7, so 6 unlocks (stages 4
    // to 9) pass and 7 don't. The second test is needed because a fully unlocked season has index
    // -1, which raises the count.
    return reward && reward->rewardSeasonStageUnlocks < entry->getNumberOfStagesUntilCompletion() &&
           !entry->isRewardSeasonComplete();
}

void RewardSeasonService::handleRewardSeasonTopicUpdates(const Ref<RewardSeasonData>& data) {
    if (!data) return;
    // Stored first, because getConfig looks definitions up in this copy. A null update leaves the
    // old ones.
    lastRewardSeasonData = *data;
    handleNewDefinitions();
}

void RewardSeasonService::handleSidebandData(const SidebandData& sideband) {
    receiveRecord(sideband.rewardSeason);
}

bool RewardSeasonService::applyReferences(RewardSeasonUserData& record) const {
    for (const auto& entry : record.completedEntries) entry->config = getConfig(entry->seasonId);
    if (!record.activeEntry) return true;
    record.activeEntry->config = getConfig(record.activeEntry->seasonId);
    // Completed entries may stay without a config; only an active entry that finds none makes the
    // result false.
    return bool(record.activeEntry->config);
}

UserRewardSeasonDataUpdatedEvent RewardSeasonService::makeUpdatedEvent(const Ref<RewardSeasonUserData>& record) const {
    return {.rewardSeason = record};
}

} // namespace tidelark
