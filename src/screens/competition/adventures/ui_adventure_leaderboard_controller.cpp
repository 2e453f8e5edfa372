/*
 * Shows the leaderboard of an adventure's group and opens the placement rewards on request.
 * SetupAsync stores the set-up data, fills the banner and title, and waits for the list before the
 * base set-up. onRewardsPressed reads the same stored data without checking it, so it needs a
 * set-up that succeeded.
 */
#include "screens/competition/adventures/ui_adventure_leaderboard_controller.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/competition/adventures/adventure_placement_table.h"
#include "screens/competition/adventures/adventures_leaderboard_list_controller.h"
#include "screens/competition/adventures/adventures_processor.h"
#include "screens/rewards/ranks/reward_modal_controller.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(UIAdventureLeaderboardController, UISimpleSceneController) {
    FIELDS(_bannerImage, _adventuresLeaderboard, eventTitle);
    METHODS(onRewardsPressed);
    NEEDS(adventureService);
}

Task<> UIAdventureLeaderboardController::SetupAsync(Ref<ISetupData> setupData) {
    _adventureLeaderboardSetupData = ConvertSetupData<AdventureLeaderboardSetupData>(setupData);
    if (!_adventureLeaderboardSetupData || !_adventureLeaderboardSetupData->adventure)
        throw Exception("AdventureLeaderboardSetupData required");
    // Stays valid across the waits below, because the member keeps the set-up data and its
    // adventure alive.
    const auto& adventure = *_adventureLeaderboardSetupData->adventure;
    SetBanner(adventure.config->metadata.AdventureHeaderImage);
    eventTitle->setText(adventure.config->localizedName());
    // An adventure without a group entry passes an empty group id to the list.
    co_await _adventuresLeaderboard->init(
        adventure.adventureGroupEntry ? adventure.adventureGroupEntry->adventureGroupId : std::string());
    co_await UISimpleSceneController::SetupAsync(setupData);
}

// Does not wait for the picture and drops its failure, so neither can hold up the set-up.
void UIAdventureLeaderboardController::SetBanner(const std::string& bannerUrl) {
    _bannerImage->setImageUrl(bannerUrl).catch_(noOwner, [] {}).done();
}

Task<> UIAdventureLeaderboardController::onRewardsPressed() {
    const auto adventure = _adventureLeaderboardSetupData->adventure;
    const auto service = adventureService.get();
    const auto table = service->getAdventureGroupRewardTemplate(adventure->config->adventureGroupRewardsTemplateId);
    auto rewards = makeRef<RewardModalController::RewardModalSetupData>();
    // A failed request is kept for later, so the modal still opens, with no rows filled in, and
    // the caller still gets the error afterwards.
    std::exception_ptr failure;
    try {
        const auto groupId = adventure->adventureGroupEntry ? adventure->adventureGroupEntry->adventureGroupId : "";
        const auto leaderboard = co_await service->getAdventureGroupLeaderboard(groupId);
        // A missing reward template counts as an empty table. The number of entries in the group
        // goes in as well, so the rows need the leaderboard first.
        rewards->rewards = placementRewardRows(table.value_or(AdventureGroupRewards{}), leaderboard->entries.size());
    } catch (...) {
        failure = std::current_exception();
    }
    // If the screen went away during the request, no modal opens over whatever came next.
    if (!alive()) co_return;
    SceneUtils::LoadSceneAsyncAndShow<RewardModalController>(RewardModalController::scene, rewards).done();
    if (failure) std::rethrow_exception(failure);
}

} // namespace tidelark
