/*
 * Fills one row of the lure school with its tier and answers the row's buttons. setData stores the
 * tier, and the other methods read that member, so it has to run before any button handler. The
 * row's look follows from the player's lureSchool record and from the grants still waiting in
 * rewardsToClaim. Claiming goes through the reward service, shows the reveal and then has the
 * school screen check whether everything is collected. The other handlers open a modal or leave
 * for the lure screen.
 */
#include "screens/lure_school/lure_school_tier_controller.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "screens/common/lure_screen_setup.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/lure_school/lure_school_display.h"
#include "screens/lure_school/lure_school_modals.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user_service_api.h"
#include "services/progression/goals/fishing_actions.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {
namespace {

Handle<UILureSchoolController> schoolScreen() {
    return UISceneBase::GetSceneFromManager<UILureSchoolController>();
}

// The back action has to return a Task, so it hands over a resolved one.
Task<> returnFromLureScreen() {
    navigation().loadMainMenu();
    return Task<>::resolved();
}

} // namespace

DESCRIBE(LureSchoolTierController, Component) {
    FIELDS(title, tierUnlocks, body, currentProgress, totalAmount, progressSlider, rewardItemList);
    FIELDS(onLocked, onInProgress, onComplete, onClaimed, onSkipped);
    METHODS(onClaim, OnSkip, HandleOnGoButtonClicked, HandleInfoButtonPressed);
    NEEDS(fishService, rewardService);
}

void LureSchoolTierController::setData(Ref<LureSchoolItem> tierItem) {
    tier = std::move(tierItem);
    title(tier->getLocalizedName());
    body(tier->getlocalizedMission());
    std::string unlocks;
    // The comma goes before every name but the first, so a tier without unlocks gives an empty
    // text.
    for (const auto feature : tier->unlocks) unlocks += (unlocks.empty() ? "" : ", ") + featureName(feature);
    tierUnlocks(unlocks);

    const auto school = loggedInUser()->lureSchool;
    showTaskProgress(*school);
    showTierRewards({rewardService.get(), fishService.get()}, rewardItemList, *tier);
    showState(*school);
}

// The active tier shows the live count. A completed or skipped one counts as full: with 5 required
// the slider gets 5 of 5, even if a skipped task stood at 2. A locked tier leaves progress at 0
// and does not raise currentProgress.
void LureSchoolTierController::showTaskProgress(const LureSchoolUserData& school) const {
    const int required = tier->gameActionConfigItem->amountRequired;
    totalAmount(std::to_string(required));
    int progress = 0;
    if (school.activeItemId == tier->id) {
        progress = school.itemProgress;
        currentProgress(std::to_string(progress));
    } else if (school.isCompletedOrSkipped(tier->id)) {
        progress = required;
        currentProgress(formatNumber(required, "N0"));
    }
    showProgress(*progressSlider, progress, required);
}

// Raises exactly one event. A completed tier splits on whether its grant still waits to be
// claimed.
void LureSchoolTierController::showState(const LureSchoolUserData& school) const {
    if (school.activeItemId == tier->id) onInProgress();
    else if (contains(school.completedItemIds, tier->id)) (unclaimedGrant() ? onComplete : onClaimed)();
    else if (contains(school.skippedItemIds, tier->id)) onSkipped();
    else onLocked();
}

// Matches on the tier's reward id and passes over grants without a reward item. An empty result
// means that nothing is left to claim.
Ref<RewardGrant> LureSchoolTierController::unclaimedGrant() const {
    for (const auto& grant : loggedInUser()->rewards->rewardsToClaim)
        if (grant->rewardItem && grant->rewardItem->id == tier->rewardId) return grant;
    return {};
}

Task<> LureSchoolTierController::onClaim() {
    const auto grant = unclaimedGrant();
    // Ends quietly when the grant has already left rewardsToClaim, as on a late tap.
    if (!grant) co_return;
    InputLock lock("CLAIM_LURE_SCHOOL_REWARD_LOCK", BusyIndicator::Allowed);
    const auto claimed = co_await rewardService->claimRewardGrant(grant->grantId, grant->reason);
    // The reveal needs taps.
    lock.release();
    // The row may be destroyed while the coroutine is suspended, so members are touched again only
    // after this check. The same goes for the wait on the reveal.
    if (!alive()) co_return;

    if (claimed) co_await makeRef<MultiRewardClaimer>(claimed->rewardedItems)->run();
    if (!alive()) co_return;
    if (const auto screen = schoolScreen()) screen->onCheckIfComplete();
}

void LureSchoolTierController::OnSkip() const {
    const auto setupData = makeRef<UILureSchoolSkipController::SetupData>();
    setupData->tierID = tier->id;
    SceneUtils::LoadSceneAsyncAndShow("ui_modal_lureSchool_skip", setupData).done();
}

void LureSchoolTierController::HandleOnGoButtonClicked() const {
    if (const auto screen = schoolScreen()) screen->Dismiss();
    const auto setupData = makeRef<LureScreenSetupData>();
    setupData->noUnderwaterTransition = true;
    setupData->fish = fishForTask();
    setupData->backAction = returnFromLureScreen;
    FishingActions::ExecuteFishingAction(FishingActions::GetActionTypeFromString(tier->gameActionConfigItem->action),
                                         setupData);
}

// One of the rarity that the task asks for, if the player has such a lure; else that of the lure on the line.
Ref<Fish> LureSchoolTierController::fishForTask() const {
    const auto fishing = fishService.get();
    const auto user = loggedInUser();
    if (const auto& wanted = tier->gameActionConfigItem->actionParams; wanted && wanted->rarity) {
        // An empty locationId means the selected location. The first lure found with the wanted
        // rarity wins, and a missing location or no match falls through to the lure on the line.
        const auto location = wanted->locationId.empty() ? fishing->getSelectedUserLocation(user)
                                                         : fishing->getUserLocation(user, wanted->locationId);
        if (location)
            for (const auto& [fishId, lure] : location->lures)
                if (const auto fish = fishing->getFish(fishId); fish && fish->rarity == wanted->rarity) return fish;
    }
    return fishing->getFish(fishing->getSelectedUserLure(user)->fishId);
}

void LureSchoolTierController::HandleInfoButtonPressed() const {
    UILureSchoolController::ShowFeatureLockedUI(mainUnlockOf(*tier));
}

} // namespace tidelark
