/*
 * Reads a season's definition and works out the values that depend on it. Once the fields are in,
 * deriveValues links each stage to its rewards and its season, and sums the points. The reward
 * lookup happens at that moment, so the static game data must already be there for rewards to be
 * found.
 */
#include "services/progression/seasons/reward_season_config.h"

#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "services/progression/rewards/reward_service_api.h"

namespace tidelark {

DESCRIBE(RewardSeasonConfig::MetaData) {
    FIELDS(headerImageUrl, logoImageUrl, buttonImageUrl, headerLogoImageUrl, storeImageUrl, storeBundleImageUrl,
           storeButtonColor1, storeButtonColor2);
    FIELD_AS(reverseOrderBundleInStore, "reverseOrderBundlesInStore");
}
DESCRIBE(RewardSeasonConfig::Stage) {
    FIELDS(stage, pointsRequired, standardRewardId, premiumRewardId);
}
DESCRIBE(RewardSeasonConfig) {
    FIELDS(id, startTime);
    // The raw period goes to _duration; deriveValues turns it into the public duration.
    FIELD_AS(_duration, "duration");
    FIELDS(passPriceStoreItemId, passPriceBonusStoreItemId, stages, vaultIndex, pcPerPointRate, metadata);
    AFTER_READ(deriveValues);
}

bool RewardSeasonConfig::Stage::hasStandardReward() const {
    // An item that exists but counts no rewards is treated as no reward.
    return standardRewardItem && standardRewardItem->getNumberOfRewards() > 0;
}

bool RewardSeasonConfig::Stage::hasPremiumReward() const {
    return premiumRewardItem && premiumRewardItem->getNumberOfRewards() > 0;
}

Ref<RewardSeasonConfig::Stage> RewardSeasonConfig::getStage(int stage) const {
    return firstOrDefault(stages, [&](const auto& candidate) { return candidate->stage == stage; });
}

std::string RewardSeasonConfig::localizedTitle() const {
    return translate("rewardSeason." + idBase + "-title");
}

std::string RewardSeasonConfig::localizedName() const {
    return translate("rewardSeason." + idBase + "-name");
}

void RewardSeasonConfig::deriveValues() {
    // Without the marker find gives npos, and substr then keeps the whole id.
    idBase = id.substr(0, id.find("_***_"));
    duration = _duration.toDuration();

    // Without the reward service, as in a client made of some services only, the stages hold no rewards.
    const auto rewards = safeGetService<RewardServiceApi>();
    std::int64_t points = 0;
    // Cleared so that a second run doesn't append to the first.
    pointsRequiredForStage.clear();
    for (const auto& stage : stages) {
        stage->seasonConfig = this;
        if (rewards) {
            stage->standardRewardItem = rewards->rewardItemFromRewardId(stage->standardRewardId);
            stage->premiumRewardItem = rewards->rewardItemFromRewardId(stage->premiumRewardId);
        }
        points += stage->pointsRequired;
        // Stages that need 100, 150 and 200 points give 100, 250 and 450.
        pointsRequiredForStage.push_back(int(points));
    }
}

} // namespace tidelark
