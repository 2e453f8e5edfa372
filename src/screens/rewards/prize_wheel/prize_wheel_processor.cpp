/*
 * Finds the player's wheel and waiting grants in the logged-in user's data, and turns a grant into
 * revealed rewards. A claim goes to the server first; the items that come back are then matched
 * with descriptions and handed to MultiRewardClaimer.
 */
#include "screens/rewards/prize_wheel/prize_wheel_processor.h"

#include "core/time/time_util.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {
namespace {

/// What was won, each item with the case that it came out of.
RewardDescriptions describe(const RewardCatalogues& catalogues, const Ref<RewardGrant>& grant,
                            const std::vector<Ref<RewardedItem>>& won) {
    // The special prize is a single reward, so only the first item won is described. An empty list
    // makes at() throw.
    if (grant->reason == GrantReason::prizeWheelSpecial)
        return UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(catalogues, grant->rewardItem->id, won.at(0));
    if (grant->reason != GrantReason::prizeWheelSpin) throw Exception("Invalid reward grant!");

    // A grant of several spins holds one reward item for each id here, and their order is kept.
    std::vector<std::string> rewardIds;
    for (const auto& item : as<PrizeWheelSpinRewardGrant>(grant)->rewardDefn->rewardItems)
        rewardIds.push_back(item->id);
    return UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(
        catalogues, UIRewardUtils::getRewardDescriptions(catalogues, rewardIds), won);
}

} // namespace

// Both parameters are taken by value, so they stay valid in the coroutine while it waits.
Task<> PrizeWheelProcessor::claimPrizeWheelReward(RewardCatalogues catalogues, Ref<RewardGrant> grant) {
    InputLock lock("PRIZE_WHEEL_REWARD_LOCK", BusyIndicator::Allowed);
    const auto claimed = co_await catalogues.rewards->claimRewardGrant(grant->grantId, grant->reason);
    // Released before the reveal, which would otherwise run with the input still locked.
    lock.release();
    co_await makeRef<MultiRewardClaimer>(describe(catalogues, grant, claimed->rewardedItems))->run();
}

Ref<PrizeWheelUserData> PrizeWheelProcessor::wheel() {
    return loggedInUser()->prizeWheelUserData;
}

const PrizeWheelConfig& PrizeWheelProcessor::config() {
    return *cachedGameData()->prizeWheelConfig;
}

std::string PrizeWheelProcessor::timeLeftText() {
    // Read once, so that a wheel without an end time gives exactly zero time left.
    const auto now = TimeUtil::gameTimeNow();
    return TimeUtilFormatter::timeRemainingFormat(wheel()->endTime.value_or(now) - now);
}

Ref<RewardGrant> PrizeWheelProcessor::pendingSpecialPrize() {
    for (const auto& grant : loggedInUser()->rewards->rewardsToClaim)
        if (grant->reason == GrantReason::prizeWheelSpecial) return grant;
    return {};
}

Ref<PrizeWheelSpinRewardGrant> PrizeWheelProcessor::pendingSpins(int64_t grantId) {
    // The id and the type must both match, so a grant of another kind is never cast.
    for (const auto& grant : loggedInUser()->rewards->rewardsToClaim)
        if (grant->grantId == grantId && is<PrizeWheelSpinRewardGrant>(grant))
            return as<PrizeWheelSpinRewardGrant>(grant);
    return {};
}

} // namespace tidelark
