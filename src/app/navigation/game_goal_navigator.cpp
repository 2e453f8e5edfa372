/*
 * Carries out what goals ask of the screens. Moves go to navigation(), showIfBuilt or the lure
 * school screen, while the setup makers fill the data type of the target screen and return it as a
 * plain ISetupData. A caller can thus pass that data to a move without knowing the screen's own
 * type.
 */
#include "app/navigation/game_goal_navigator.h"

#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "screens/common/navigation.h"
#include "screens/competition/adventures/events_list_view_controller.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

Task<> GameGoalNavigator::showScreen(std::string sceneName, Ref<ISetupData> setupData) {
    // Both arguments are taken by value and moved on, so the task need not refer to the caller's
    // string.
    return showIfBuilt(std::move(sceneName), std::move(setupData));
}

void GameGoalNavigator::showFeatureLockedUI(LureSchoolUnlock feature) {
    UILureSchoolController::ShowFeatureLockedUI(feature);
}

// Starts the move and returns without waiting; done() ends the chain, so the caller gets no task
// to await. The rod and duel moves work the same way.
void GameGoalNavigator::goToLureScreen(const Ref<ISetupData>& setupData) {
    navigation().goToLureScreen(setupData).done();
}

void GameGoalNavigator::goToRodScreen(const Ref<ISetupData>& setupData) {
    navigation().goToRodScreen(setupData).done();
}

void GameGoalNavigator::gotoDuel(const Ref<ISetupData>& setupData) {
    navigation().gotoDuel(setupData).done();
}

bool GameGoalNavigator::h2hGuideComplete() const {
    return GuidedStepsManager::instance()->h2hGuideComplete();
}

bool GameGoalNavigator::isEventsListLoaded() const {
    // Looked up anew on each call, so the answer follows the scene and not a stored flag.
    return bool(findComponent<EventsListViewController>());
}

Task<> GameGoalNavigator::dismissEventsListUI() {
    return navigation().dismissEventsListUI();
}

Task<> GameGoalNavigator::dismissEventsUI() {
    return navigation().dismissEventsUI();
}

void GameGoalNavigator::dismissAllEventsUI() {
    navigation().dismissAllEventsUI().done();
}

void GameGoalNavigator::preloadMainMenuIfNecessary(bool eventsUIIsLeaving) {
    std::vector<std::type_index> pendingUnloads;
    // Names the events screen by its type only while it leaves; otherwise navigation gets an empty
    // list.
    if (eventsUIIsLeaving) pendingUnloads.emplace_back(typeid(EventsUIViewController));
    navigation().preloadMainMenuIfNecessary(pendingUnloads);
}

Ref<ISetupData> GameGoalNavigator::makeDuelSetupData(const JoinH2HMatchRequest::H2HMatchOptions& matchOptions) const {
    const auto setupData = makeRef<DuelGameModeBaseDriver::H2HSetupData>();
    // A copy, so the setup data does not depend on how long the caller's options live.
    setupData->matchOptions = makeRef<JoinH2HMatchRequest::H2HMatchOptions>(matchOptions);
    return setupData;
}

Ref<ISetupData> GameGoalNavigator::makeRodsSetupData(std::string locationId) const {
    const auto setupData = makeRef<UIRodsModalController::SetupData>();
    setupData->locationId = std::move(locationId);
    return setupData;
}

Ref<ISetupData> GameGoalNavigator::makeChangeLureSetupData(Ref<Fish> fish, std::string location,
                                                           Callback<Task<>()> backAction) const {
    const auto setupData = makeRef<UIChangeLureController::SetupData>();
    setupData->fish = std::move(fish);
    setupData->location = std::move(location);
    setupData->backAction = std::move(backAction);
    // Set for every lure change that is prepared here, as the caller has no parameter for it.
    setupData->noUnderwaterTransition = true;
    return setupData;
}

Ref<ISetupData> GameGoalNavigator::makeAdventureSetupData(Ref<UserAdventure> adventure) const {
    const auto setupData = makeRef<EventsUIViewControllerSetupData>();
    setupData->UserAdventure = std::move(adventure);
    return setupData;
}

} // namespace tidelark
