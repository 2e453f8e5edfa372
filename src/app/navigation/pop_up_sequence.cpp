/*
 * Plays the pop-ups due after boot or on the main menu, one after another. Waiting prize wheel and
 * duel grants are claimed first, then come messages, an FTUEManager step, level-ups, and
 * tournament and adventure results. A handle to the running sequence's cancellation source keeps a
 * second one from starting, and a reload clears it.
 */
#include "app/navigation/game_navigation.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/object/scope_guard.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/competition/adventures/adventures_processor.h"
#include "screens/competition/tournaments/tournament_processor.h"
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"
#include "screens/store/offers/messaging_processor.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/match/match_service_api.h"
#include "services/player/messages/message_item.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user_service_api.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/prize_wheel/prize_wheel.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/log_failure.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {
namespace {

/// The end of the running sequence. Its coroutine owns it, so this is empty whenever none runs.
thread_local Handle<CancellationSource> processMessagesTCS;

// After a reload a new sequence may start even if the old coroutine still holds its source.
[[maybe_unused]] const bool resetOnReload = (ReloadManager::addResetStep([] { processMessagesTCS = {}; }), true);

/// The match that the player is still in, whose results screen claims its own reward.
std::string activeMatchId() {
    // Without an active duel the id is empty, which isOfMatch takes as no match at all.
    const auto& duels = loggedInUser()->h2hUserData;
    if (!duels || !duels->activeMatch) return {};
    return getService<MatchServiceApi>()->getMatchIdByToken(duels->activeMatch->matchToken);
}

bool isOfMatch(const RewardGrant& grant, const std::string& matchId) {
    const auto* duel = dynamic_cast<const H2HMatchRewardGrant*>(&grant);
    // The empty check comes first, so a grant without a match id is not taken for one of the
    // active duel.
    return !matchId.empty() && duel && duel->h2HRewardsDefn && duel->h2HRewardsDefn->matchId == matchId;
}

Task<> claimWaitingGrants(GrantReason reason) {
    std::vector<int64_t> grantIds;
    // A duel resumed after a restart shows its results, which wait for its grant.
    const auto resumed = activeMatchId();
    for (const auto& grant : loggedInUser()->rewards->rewardsToClaim)
        if (grant->reason == reason && !isOfMatch(*grant, resumed)) grantIds.push_back(grant->grantId);
    // No request is sent for an empty list.
    if (grantIds.empty()) return Promise<>::resolved();
    return logFailure("Claiming waiting grants", getService<RewardServiceApi>()->claimRewardGrants(grantIds, reason));
}

Task<> processUnClaimedPrizeWheelRewards() {
    // Calling the claims here starts both before whenAll waits, so the second does not wait for
    // the first.
    std::vector claims{claimWaitingGrants(GrantReason::prizeWheelSpin)};
    // While the wheel runs, its own screen hands out the special reward.
    const auto wheel = loggedInUser()->prizeWheelUserData;
    if (!wheel || !wheel->isActive()) claims.push_back(claimWaitingGrants(GrantReason::prizeWheelSpecial));
    return whenAll(claims);
}

Task<> processUnClaimedDuelMatchRewards() {
    return claimWaitingGrants(GrantReason::h2hMatch);
}

Task<> checkForLevelUp() {
    co_await UIUpgradeLureController::checkForLevelUp({}, loggedInUser(), /*isFtueComplete=*/true);
}

} // namespace

Task<> GameNavigation::processModals(bool fromBoot) {
    // A caller that comes while a sequence runs gets a finished task, not one that ends with it.
    if (processMessagesTCS) co_return;
    const auto sequence = makeRef<CancellationSource>();
    processMessagesTCS = sequence;
    // Time spent reading pop-ups is not loading time.
    TimingManager::pause();
    // Runs on each way out, a thrown failure included, so the pause gets its resume and the tokens
    // given out below are cancelled.
    const ScopeGuard finish([&] {
        sequence->cancel();
        TimingManager::resume();
    });

    // Each step is awaited before the next starts; one that throws ends the sequence there and
    // skips the rest.
    co_await processUnClaimedPrizeWheelRewards();
    co_await processUnClaimedDuelMatchRewards();
    co_await MessagingProcessor::processAllMessages(
        FTUEManager::instance(), getService<MessagingServiceApi>(),
        fromBoot ? MessageItem::channel_bootFlow : MessageItem::channel_mainMenu, /*bypassTimeCheck=*/false, fromBoot,
        /*showContextualOffers=*/true);
    co_await FTUEManager::instance()->doFBIncentiveStep();
    co_await logFailure("Showing a level-up", checkForLevelUp());
    co_await makeRef<TournamentProcessor>()->processTournamentResults(sequence->token());
    co_await AdventuresProcessor::processAdventuresResults(sequence->token());
}

} // namespace tidelark
