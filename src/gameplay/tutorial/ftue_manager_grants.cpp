/*
 * Runs the tutorial's two server grants as tasks that overlapping calls share. Each entry point
 * hands back the promise of a run still pending, then checks whether the grant is due, and only
 * then starts a request and keeps its promise. Both requests hold an input lock under the same key
 * while the server answers.
 */
#include "connection/accounts/auth_service_api.h"
#include "core/startup/service_locator.h"
#include "gameplay/game_screens.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/log_failure.h"

namespace tidelark {
namespace {

bool isRunning(const std::optional<Promise<>>& step) {
    return step && step->isPending();
}

bool isOwedFacebookIncentive() {
    return getService<AuthServiceApi>()->getActiveNetworkId() == SNID::FACEBOOK &&
           !getService<FtueServiceApi>()->hasStage(FtueServiceApi::FB_INCENTIVE_GRANT);
}

Task<> requestGift() {
    const InputLock lock(FTUEManager::grantLockKey, BusyIndicator::Allowed);
    co_await getService<FtueServiceApi>()->updateStage(FtueServiceApi::H2H_CAST_COMPLETE);
}

Task<> grantFacebookIncentive() {
    InputLock lock(FTUEManager::grantLockKey, BusyIndicator::Allowed);
    const std::vector rewards{
        co_await getService<FtueServiceApi>()->updateStageAndGetGrant(FtueServiceApi::FB_INCENTIVE_GRANT)};
    // The presentation needs taps.
    lock.release();
    co_await gameScreens().revealRewards(rewards);
}

} // namespace

Task<> FTUEManager::doH2hGiftStep() {
    if (isRunning(h2hCastCompletePromise)) return *h2hCastCompletePromise;
    if (getService<FtueServiceApi>()->hasStage(FtueServiceApi::H2H_CAST_COMPLETE)) return Promise<>::resolved();
    // Replaces a finished promise, so a call after a failed request tries again while the stage is
    // missing.
    return h2hCastCompletePromise.emplace(logFailure("The tutorial's gift", requestGift()));
}

Task<> FTUEManager::doFBIncentiveStep(bool force) {
    if (isRunning(fbIncentivePromise)) return *fbIncentivePromise;
    // `force` skips both the network check and the stage check, but still joins a pending run.
    if (!force && !isOwedFacebookIncentive()) return Promise<>::resolved();
    return fbIncentivePromise.emplace(logFailure("The Facebook incentive", grantFacebookIncentive()));
}

} // namespace tidelark
