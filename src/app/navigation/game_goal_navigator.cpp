#include "app/navigation/game_goal_navigator.h"

#include "app/dialogs/not_available.h"
#include "app/ftue/guided_steps_manager.h"
#include "app/lure_school/ui_lure_school_controller.h"
#include "app/navigation/game_ui_utils.h"
#include "app/screens/scene_utils.h"
#include "screens/competition/adventures/events_list_view_controller.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"

namespace tidelark {

Task<> GameGoalNavigator::showScreen(std::string sceneName, Ref<ISetupData> setupData) {
    return showIfBuilt(std::move(sceneName), std::move(setupData));
}

void GameGoalNavigator::showFeatureLockedUI(LureSchoolUnlock feature) {
    UILureSchoolController::ShowFeatureLockedUI(feature);
}

void GameGoalNavigator::goToLureScreen(const Ref<ISetupData>& setupData) {
    GameUIUtils::goToLureScreen(setupData);
}

void GameGoalNavigator::goToRodScreen(const Ref<ISetupData>& setupData) {
    GameUIUtils::goToRodScreen(setupData);
}

void GameGoalNavigator::gotoDuel(const Ref<ISetupData>& setupData) {
    GameUIUtils::gotoDuel(setupData);
}

bool GameGoalNavigator::h2hGuideComplete() const {
    return GuidedStepsManager::instance()->h2hGuideComplete();
}

bool GameGoalNavigator::isEventsListLoaded() const {
    return bool(findComponent<EventsListViewController>());
}

Task<> GameGoalNavigator::dismissEventsListUI() {
    return GameUIUtils::dismissEventsListUI();
}

Task<> GameGoalNavigator::dismissEventsUI() {
    return GameUIUtils::dismissEventsUI();
}

void GameGoalNavigator::dismissAllEventsUI() {
    GameUIUtils::dismissAllEventsUI();
}

void GameGoalNavigator::preloadMainMenuIfNecessary(bool eventsUIIsLeaving) {
    std::vector<std::type_index> pendingUnloads;
    if (eventsUIIsLeaving) pendingUnloads.emplace_back(typeid(EventsUIViewController));
    GameUIUtils::preloadMainMenuIfNecessary(pendingUnloads);
}

void GameGoalNavigator::removeChangeLureLock() {
    UIChangeLureController::removeLock();
}

Ref<ISetupData> GameGoalNavigator::makeDuelSetupData(const JoinH2HMatchRequest::H2HMatchOptions&) const {
    notBuilt("the duel's set-up data");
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
    setupData->noUnderwaterTransition = true;
    return setupData;
}

Ref<ISetupData> GameGoalNavigator::makeAdventureSetupData(Ref<UserAdventure>) const {
    notBuilt("the adventure screen's set-up data");
}

} // namespace tidelark
