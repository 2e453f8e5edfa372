/*
 * Finds the ended adventures that still owe the player something, shows a results screen for each
 * in turn, and carries out the claims. The search joins two sources: placement grants waiting
 * among the user's rewards, and goal rewards left in the adventure itself. Both kinds of claim
 * share one path, which locks input while the answer is awaited and then reveals what was granted.
 */
#include "screens/competition/adventures/adventures_processor.h"

#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user_service_api.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/log_failure.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {
namespace {

constexpr int allUnclaimedRewards = -1;

/// The placement rewards, by adventure id.
OrderedMap<std::string, Ref<AdventureGroupRewardGrant>> leaderboardGrants(const User& user) {
    OrderedMap<std::string, Ref<AdventureGroupRewardGrant>> grants;
    for (const auto& grant : user.rewards->rewardsToClaim) {
        if (grant->reason != GrantReason::adventureGroupComplete) continue;
        const auto placement = as<AdventureGroupRewardGrant>(grant);
        // A grant of the right reason may still lack the type or the definition needed to find its
        // adventure. The map keeps the first grant per adventure, so a repeat is logged and left
        // unclaimed by this search.
        if (!placement || !placement->adventureGroupRewardDefn)
            logWarning("Grant {} is no adventure placement; skipped", grant->grantId);
        else if (!grants.emplace(placement->adventureGroupRewardDefn->adventureId, placement).second)
            logWarning("Grant {} repeats an adventure's placement; skipped", grant->grantId);
    }
    return grants;
}

std::vector<Ref<AdventureLeaderboardSetupData>> resultsToShow(const User& user) {
    if (!user.adventures || !user.rewards) return {};
    const auto grants = leaderboardGrants(user);
    std::vector<Ref<AdventureLeaderboardSetupData>> results;
    for (const auto& [key, adventure] : user.adventures->activeAdventures) {
        const auto grant = valueOr(grants, adventure->id);
        // Either source is enough: an expired adventure with no placement but one unclaimed goal
        // reward is shown, with an empty rewardGrant. A running adventure is passed over even when
        // it has rewards.
        if (!adventure->isExpired() || !(grant || adventure->hasAnyRewardsToClaim())) continue;
        const auto result = results.emplace_back(makeRef<AdventureLeaderboardSetupData>());
        result->adventure = adventure;
        result->rewardGrant = grant;
    }
    return results;
}

Task<> launchAdventureResults(Ref<AdventureLeaderboardSetupData> result) {
    if (const auto screen =
            co_await SceneUtils::LoadSceneAsyncAndShow<UISimpleSceneController>("ui_modalMenu_event_autoClaim", result))
        co_await screen->dismissTask();
}

// The parameters are taken by value because they must outlive the caller's frame while the
// coroutine waits.
template <class Claimed>
Task<> presentClaim(std::string lockName, Promise<Ref<Claimed>> claim) {
    InputLock lock(lockName, BusyIndicator::Allowed);
    const auto claimed = co_await claim;
    // Released before the reveal, which would otherwise run with input still locked.
    lock.release();
    if (!claimed->rewardedItems.empty()) co_await makeRef<MultiRewardClaimer>(claimed->rewardedItems)->run();
}

} // namespace

Task<> AdventuresProcessor::processAdventuresResults(CancellationToken cancellationToken) {
    // The results are gathered once, before the first screen. Cancelling stops the next screen
    // from opening but does not close the one being shown.
    for (const auto& result : resultsToShow(*loggedInUser()))
        if (!cancellationToken.isCancelled()) co_await launchAdventureResults(result);
}

Task<> AdventuresProcessor::claimAdventureGroupReward(RewardServiceApi& rewards,
                                                      const Ref<AdventureGroupRewardGrant>& grant) {
    // This is no coroutine: the request is made during the call, so the service reference is not
    // needed once the task is returned.
    const auto claim = rewards.claimRewardGrant(grant->grantId, GrantReason::adventureGroupComplete);
    return logFailure("Claiming an adventure's placement", presentClaim("ADVENTURE_REWARD_LOCK", claim));
}

Task<> AdventuresProcessor::claimUnclaimedAdventureRewards(AdventureServiceApi& adventures,
                                                           const std::string& adventureId) {
    const auto claim = adventures.claimAdventureReward(adventureId, allUnclaimedRewards);
    return logFailure("Claiming an adventure's rewards", presentClaim("ADVENTURE_REWARDS_LOCK", claim));
}

} // namespace tidelark
