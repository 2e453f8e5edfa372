/*
 * Leads the player through up to two claims for an ended adventure. SetupAsync stores the data and
 * waits for the pictures and the leaderboard, ShowAsync picks the first step, and each Continue
 * starts a claim that moves on to the next step or dismisses the screen. hasUnclaimedRewards
 * carries the choice of the second step across the first claim, and claiming keeps two claims from
 * running at once.
 */
#include "screens/competition/adventures/ui_event_results_controller.h"

#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "screens/competition/adventures/adventures_leaderboard_list_controller.h"
#include "screens/competition/adventures/adventures_processor.h"
#include "services/player/user_service_api.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(UIEventResultsController::StateEvents) {
    FIELDS(onBGOnly, onFinalResultsRewards, onUnclaimedRewards);
}

DESCRIBE(UIEventResultsController, UISimpleSceneController) {
    FIELDS(_eventTitle, _stateEvents, _logoImage, _leaderboardBannerImage, _unclaimedRewardsBannerImage,
           _adventuresLeaderboard);
    METHODS(onContinueLeaderboard, onContinueUnclaimed);
    NEEDS(adventureService, rewardService, userService);
}

Task<> UIEventResultsController::SetupAsync(Ref<ISetupData> setupData) {
    user = userService->getUser();
    adventureLeaderboardSetupData = ConvertSetupData<AdventureLeaderboardSetupData>(setupData);
    if (!adventureLeaderboardSetupData || !adventureLeaderboardSetupData->adventure)
        throw Exception("AdventureLeaderboardSetupData required");
    const auto& adventure = *adventureLeaderboardSetupData->adventure;
    // Empty for an adventure without a group entry; the leaderboard is then not initialized at
    // all.
    const auto groupId = adventure.adventureGroupEntry ? adventure.adventureGroupEntry->adventureGroupId : "";
    _eventTitle(adventure.config->localizedName());

    // Pictures and leaderboard load side by side, so the wait lasts as long as the slowest and not
    // as long as all of them together.
    std::vector<Promise<>> waits{loadImages()};
    if (!groupId.empty()) waits.push_back(_adventuresLeaderboard->init(groupId));
    co_await whenAll(waits);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIEventResultsController::loadImages() {
    const auto& metadata = adventureLeaderboardSetupData->adventure->config->metadata;
    std::vector<Promise<>> loads;
    const auto load = [&](const Handle<WebImage>& image, const std::string& url) {
        // A picture that cannot be had leaves the default one, and must not hold the screen up.
        if (image) loads.push_back(image->setImageUrl(url).catch_(noOwner, [] {}));
    };
    load(_leaderboardBannerImage, metadata.AdventureBackgroundImage);
    load(_unclaimedRewardsBannerImage, metadata.AdventureBackgroundImage);
    load(_logoImage, metadata.AdventureHeaderImage);
    co_await whenAll(loads);
}

Task<> UIEventResultsController::ShowAsync() {
    // Read before any claim starts, as claimPlacement needs the answer only after its own claim.
    // With a grant and unclaimed rewards both steps run, with one of the two only that step, and
    // with neither the screen is dismissed.
    hasUnclaimedRewards = adventureLeaderboardSetupData->adventure->hasAnyRewardsToClaim();
    if (adventureLeaderboardSetupData->rewardGrant) _stateEvents.onFinalResultsRewards();
    else if (hasUnclaimedRewards) _stateEvents.onUnclaimedRewards();
    else Dismiss();
    co_await UISimpleSceneController::ShowAsync();
}

void UIEventResultsController::onContinueLeaderboard() {
    if (claiming) return;
    claimPlacement().done();
}

void UIEventResultsController::onContinueUnclaimed() {
    if (claiming) return;
    claimUnclaimed().done();
}

Task<> UIEventResultsController::claimPlacement() {
    claiming = true;
    // Takes the reward view away before the request starts.
    _stateEvents.onBGOnly();
    if (const auto grant = adventureLeaderboardSetupData->rewardGrant)
        co_await AdventuresProcessor::claimAdventureGroupReward(*rewardService, grant);
    if (!alive()) co_return;
    // Has to be lowered before the next step, or onContinueUnclaimed would ignore its tap.
    claiming = false;
    if (hasUnclaimedRewards) _stateEvents.onUnclaimedRewards();
    else Dismiss();
}

Task<> UIEventResultsController::claimUnclaimed() {
    claiming = true;
    _stateEvents.onBGOnly();
    co_await AdventuresProcessor::claimUnclaimedAdventureRewards(*adventureService,
                                                                 adventureLeaderboardSetupData->adventure->id);
    if (!alive()) co_return;
    // claiming stays set, so a tap while the screen closes does not start another claim.
    Dismiss();
}

} // namespace tidelark
