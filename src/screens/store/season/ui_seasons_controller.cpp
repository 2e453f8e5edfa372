/*
 * Opens the season screen on the tab named in its setup data and passes later tab presses to both
 * tab controllers. SetupAsync has to run before ShowAsync, which fires no tab state without the
 * stored data. The opening tab is chosen by firing an event, while presses go through
 * setActiveTab.
 */
#include "screens/store/season/ui_seasons_controller.h"

#include "engine/describe/describe.h"
#include "screens/store/season/ui_missions_controller.h"
#include "screens/store/season/ui_season_rewards_controller.h"

namespace tidelark {

DESCRIBE_ENUM(UISeasonsController::SeasonsScreenTabs, REWARDS, MISSIONS);
DESCRIBE(UISeasonsController, UISimpleSceneController) {
    FIELDS(missionsController, seasonRewardsController, showRewardsState, showMissionsState);
    METHODS(onRewardsTabPress, onMissionsTabPress);
}

Task<> UISeasonsController::SetupAsync(Ref<ISetupData> setupData) {
    // Stays null when the setup data is missing or of another type.
    data = as<SetupData>(setupData);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UISeasonsController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The screen may have been destroyed during the wait above, so alive() is checked before its
    // events are touched.
    if (!data || !alive()) co_return;
    (data->showTab == SeasonsScreenTabs::MISSIONS ? showMissionsState : showRewardsState)();
}

void UISeasonsController::onRewardsTabPress() {
    setActiveTab(SeasonsScreenTabs::REWARDS);
}

void UISeasonsController::onMissionsTabPress() {
    setActiveTab(SeasonsScreenTabs::MISSIONS);
}

void UISeasonsController::setActiveTab(SeasonsScreenTabs tab) {
    if (missionsController) missionsController->setActiveTab(tab);
    if (seasonRewardsController) seasonRewardsController->setActiveTab(tab);
}

} // namespace tidelark
