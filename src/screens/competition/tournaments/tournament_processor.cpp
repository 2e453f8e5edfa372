/*
 * Works through the player's waiting tournament grants one at a time, newest first. The first
 * grant of a category whose config can be fetched gets a completion screen and is claimed once
 * that screen is dismissed. The others collect in pendingRewardGrants and are claimed together in
 * one request at the end. The categories shown, the pending grants and the token live in members
 * that are not reset, so a second run on the same object would start from what the first one left.
 */
#include "screens/competition/tournaments/tournament_processor.h"

#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "platform/stable_sort.h"
#include "screens/competition/tournaments/ui_tournament_complete_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/tournaments/tournament_reward_defn.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

// Both claim methods lock input under this one name, while the config fetch uses a name of its
// own.
constexpr const char* rewardLock = "TOURNAMENT_REWARD_LOCK";

/// Newest first; those without a time come last.
std::vector<TournamentProcessor::Grant> waitingGrants() {
    std::vector<TournamentProcessor::Grant> grants;
    for (const auto& grant : loggedInUser()->rewards->rewardsToClaim)
        if (grant->reason == GrantReason::tournamentComplete && is<TournamentRewardGrant>(grant))
            grants.push_back(as<TournamentRewardGrant>(grant));
    // With std::greater a missing time ranks below a set one, so times 5, none, 9 come out as 9,
    // 5, none. Equal times keep the order they had.
    stableSort(grants, std::greater{}, [](const auto& grant) { return grant->grantTime; });
    return grants;
}

/// Empty when it cannot be had.
Task<Ref<TournamentConfig>> fetchConfig(Handle<TournamentServiceApi> tournaments, std::string tournamentId) {
    // A local of the coroutine, so input stays locked across the await and is freed when the
    // function ends, also after a failure.
    const InputLock lock("TOURNAMENT_CONFIG_LOCK", BusyIndicator::Allowed);
    co_return co_await tournaments->getTournamentConfig(tournamentId).catch_(noOwner, [] {
        return Ref<TournamentConfig>();
    });
}

// An empty list ends at once without starting a claimer, so a claim that brings no items shows
// nothing.
Task<> present(const std::vector<Ref<RewardedItem>>& items) {
    return items.empty() ? Task<>::resolved() : makeRef<MultiRewardClaimer>(items)->run();
}

} // namespace

Task<> TournamentProcessor::processTournamentResults(CancellationToken token) {
    if (!ftueManager->isFTUEComplete()) co_return;
    // Stored before the loop, because the steps below read the member and take no token of their
    // own.
    cancellationToken = token;
    // The grants are a separate list, so claims made on the way cannot disturb the loop. Awaiting
    // each one keeps two completion screens from opening together.
    for (const auto& grant : waitingGrants()) co_await processTournamentResult(grant);
    // This step does not look at the token: grants set aside before a cancellation are still
    // claimed, while those not yet reached are left alone.
    co_await claimPendingRewards();
}

Task<> TournamentProcessor::processTournamentResult(Grant grant) {
    if (cancellationToken.isCancelled()) co_return;
    const auto config = co_await fetchConfig(tournamentService.get(), grant->tournamentRewardDefn->tournamentId);
    // The config is tested first, so a null one is not dereferenced and does not use up a
    // category. insert().second is true only the first time: with A and B of one category and C of
    // another, A and C get screens and B waits for the final claim. The category counts as shown
    // even if its screen then fails.
    if (config && categoryTypesShown.insert(config->categoryConfig->category).second)
        co_await showAndClaim(grant, config);
    else pendingRewardGrants.push_back(grant);
}

Task<> TournamentProcessor::showAndClaim(Grant grant, Ref<TournamentConfig> config) {
    const auto setupData = makeRef<UITournamentCompleteController::SetupData>();
    setupData->rewardGrant = grant;
    setupData->tournamentConfig = config;
    const auto loading =
        SceneUtils::LoadSceneAsyncAndShow<UITournamentCompleteController>("ui_modalMenu_leaderboard", setupData);
    // outcomeOf turns a failed load into a value to test, so the error does not leave this method
    // and stop the run. The result is read only when the load succeeded.
    const auto failed = co_await outcomeOf(Promise<>(loading));
    const auto screen = failed ? nullptr : loading.result();
    // Unseen, it is settled with the others at the end rather than holding up those after it.
    if (!screen || !screen->IsShowing) {
        if (failed) logWarning("The completion screen of {} failed: {}", grant->grantId, failed.toString());
        pendingRewardGrants.push_back(grant);
        co_return;
    }
    co_await screen->dismissTask();
    // A cancellation while the screen was open leaves the grant unclaimed, and it does not join
    // the pending ones either.
    if (!cancellationToken.isCancelled()) co_await claimTournamentReward(rewardService.get(), grant);
}

Task<> TournamentProcessor::claimPendingRewards() {
    if (pendingRewardGrants.empty()) co_return;
    const auto hasRewards = [](const Grant& grant) { return grant->tournamentRewardDefn->hasRewardsToClaim; };
    // One grant with rewards is enough for the prompt. If none has any, the grants are still
    // claimed, but without asking the player to collect.
    if (std::ranges::any_of(pendingRewardGrants, hasRewards)) {
        GenericModalData prompt{.title = translate("tournaments.rewards.title"),
                                .message = translate("tournaments.rewards.body"),
                                .showCloseButton = false};
        prompt.addButton("collect", translate("common.collect"));
        co_await GenericPopup::show(prompt);
    }
    co_await claimTournamentRewards(rewardService.get(), pendingRewardGrants);
}

Task<> TournamentProcessor::claimTournamentReward(Handle<RewardServiceApi> rewards, Grant grant) {
    InputLock lock(rewardLock, BusyIndicator::Allowed);
    const auto claimed = co_await rewards->claimRewardGrant(grant->grantId, GrantReason::tournamentComplete);
    // Released before the presentation, since the lock would otherwise last until the coroutine
    // ends and cover the reveal as well.
    lock.release();
    co_await present(claimed->rewardedItems);
}

Task<> TournamentProcessor::claimTournamentRewards(Handle<RewardServiceApi> rewards, std::vector<Grant> grants) {
    std::vector<int64_t> grantIds;
    grantIds.reserve(grants.size());
    for (const auto& grant : grants) grantIds.push_back(grant->grantId);

    InputLock lock(rewardLock, BusyIndicator::Allowed);
    const auto claims = co_await rewards->claimRewardGrants(grantIds, GrantReason::tournamentComplete);
    lock.release();

    std::vector<Ref<RewardedItem>> items;
    // The items of the separate claims are joined into one list, so the player gets a single
    // reveal.
    for (const auto& claimed : claims) std::ranges::copy(claimed->rewardedItems, std::back_inserter(items));
    co_await present(items);
}

} // namespace tidelark
