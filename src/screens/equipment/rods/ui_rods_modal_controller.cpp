/*
 * Keeps one rod on display together with the lists around it, and redraws both when the player's
 * data changes. Setup picks the rod and waits for the four lists, showing reads the location and
 * fills the views, and dismissal drops the subscriptions. The update handlers read the location
 * and look the rod up again before they redraw, because the refreshes work from those two fields.
 * What the template has to show is mostly raised as events, some of which carry a number, a text
 * or a flag.
 */
#include "screens/equipment/rods/ui_rods_modal_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "core/startup/service_locator.h"
#include "core_extras/percent_text.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/rendering/models/rod_rendering_controller.h"
#include "screens/common/widgets/rod_selectable_controller.h"
#include "screens/equipment/rods/rod_perk_row_controller.h"
#include "screens/equipment/rods/rod_rows.h"
#include "screens/equipment/rods/rod_upgrade_details_controller.h"
#include "screens/equipment/rods/ui_perks_modal_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/states/scene_node_state_manager.h"

namespace tidelark {

DESCRIBE(UIRodsModalController::StateEvents) {
    FIELDS(OnRodShow, OnRodShowNotUpgradeable, OnRefreshRod, OnRefreshRodNotUpgradeable, OnRefreshLocation);
    FIELD(OnNoInactiveRods);
}
DESCRIBE(UIRodsModalController::UpgradeEvents) {
    FIELDS(OnViewUpgrade, OnUpgradeReady, OnUpgradePreview, OnUpgradePreviewButtonEnabled, OnUpgradePreviewDismiss);
    FIELD(OnNoCandidates);
}
DESCRIBE(UIRodsModalController::ContentEvents) {
    FIELDS(OnRodRarity, newActiveRods, newInactiveRods, newActiveRodsCount, newInactiveRodsCount);
}
DESCRIBE(UIRodsModalController, UISimpleSceneController) {
    FIELDS(rodContainer, locationTitle, rodLevel, rodBonus, instantCatchChance, perksStateManager, perkRows);
    FIELDS(rodsScrollAdapter, unassignedRodsScrollAdapter, assignLuresGridScrollAdapter, assignRodsScrollAdapter);
    FIELDS(upgradeRequirements, rodSlots, currentRodUpgradeDetails, nextRodUpgradeDetails, upgradedRodDetails);
    FIELDS(previewRodDetails, stateEvents, upgradeEvents, contentEvents, autoAssignedColumns, manualAssignedColumns);
    FIELDS(autoAssignedRowTemplate, manualAssignedRowTemplate, autoAssignedHeaderTemplate,
           manualAssignedHeaderTemplate);
    METHODS(refreshUI, refreshRodLevel, refreshRodList, showDefaultState, onInfoButton);
    METHODS(OnBackgroundReady, refreshRodModel, OnFinishedWithRod);
    METHODS(OnUpgradeRodButtonPressed, selectPreviousUpgradePreview, selectNextUpgradePreview, performRodAssignment);
    METHODS(onRodUpgradeDetailsDismissed, OnRemoveRodFromSlot, OnPerformUpgradeButtonPressed,
            OnUpgradeAnimationComplete);
    METHODS(OnRedrawPerksButtonPressed, reRollPerk, reRollPerkBulk);
    METHODS(OnAssignLuresButtonPressed, refreshAssignedLuresList, OnApplyLureAssignment);
    NEEDS(fishDataManager, fishService, fishingGameManager, rodRenderingController, userService);
}

Task<> UIRodsModalController::SetupAsync(Ref<ISetupData> setupData) {
    _gameSceneScene = Scenes::find("GameScene");
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, &UIRodsModalController::handleLocationsUpdated);
    eventHub().subscribe<UserRodsUpdatedEvent>(this, &UIRodsModalController::handleRodsOrLuresUpdated);
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &UIRodsModalController::handleRodsOrLuresUpdated);
    eventHub().subscribe<ClientSettingsUpdatedEvent>(this, &UIRodsModalController::refreshNewRodMarks);

    const auto fishing = fishService.get();
    // Setup data of another type, or with an empty id, leads to the selected rod instead.
    if (const auto wanted = as<SetupData>(setupData); wanted && !wanted->rodId.empty()) {
        selectedUserRod = fishing->getUserRod(loggedInUser(), wanted->rodId);
        _priorActiveSceneOverride = wanted->_priorActiveSceneOverride;
    } else {
        selectedUserRod = fishing->getSelectedUserRod(loggedInUser());
    }
    rodContainer->destroyChildren();

    // The refreshes in ShowAsync hand items to the adapters, so setup does not finish until all
    // four report that they are ready.
    co_await waitUntil(this, &UIRodsModalController::areListsInitialized);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

bool UIRodsModalController::areListsInitialized() const {
    return rodsScrollAdapter->IsInitialized() && unassignedRodsScrollAdapter->IsInitialized() &&
           assignLuresGridScrollAdapter->IsInitialized() && assignRodsScrollAdapter->IsInitialized();
}

// Not a coroutine: the body runs at the call itself, and the caller awaits only the base's task.
Task<> UIRodsModalController::ShowAsync() {
    postAnalytics("enter-menu", {{"MENU", "RODS_MODAL"}});
    // Noted before the load handler is connected, so this is the scene that was active before the
    // screen reacts to a load.
    _priorActiveScene = _priorActiveSceneOverride ? _priorActiveSceneOverride : Scenes::active();
    Scenes::onLoaded().connect(this, [this](const Handle<Scene>& scene, LoadMode) { handleSceneLoaded(scene); });

    // Has to come first: refreshUI does nothing without a location, and refreshRodList reads it
    // without a check.
    refreshLocationReference();
    refreshUI();
    refreshRodList();
    return UISimpleSceneController::ShowAsync();
}

Task<> UIRodsModalController::DismissAsync() {
    // Listening ends before the base starts its dismissal, so an update that arrives meanwhile no
    // longer redraws the screen.
    stopListening();
    return UISimpleSceneController::DismissAsync();
}

void UIRodsModalController::onDestroy() {
    UISimpleSceneController::onDestroy();
    OnFinishedWithRod();
}

void UIRodsModalController::stopListening() {
    // The hub can be gone before this screen is, so it is asked for only while its instance is
    // valid. One call drops the subscriptions of all four event types.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    Scenes::onLoaded().disconnect(this);
}

// An update replaces the records, so the rod is looked up again by its id.
void UIRodsModalController::refreshLocationReference() {
    selectedUserLocation = fishService->getSelectedUserLocation(loggedInUser());
    selectedLocationId = selectedUserLocation->locationId;
    const auto& rods = selectedUserLocation->rods;
    // If rod "a" is on display and the location still has an "a", its new record takes over. If it
    // has none, the rod of the selected lure is displayed. The null check makes the search find
    // nothing while no rod has been chosen.
    const auto same =
        std::ranges::find_if(rods, [&](const auto& rod) { return selectedUserRod && rod->id == selectedUserRod->id; });
    selectedUserRod = same != rods.end() ? *same : selectedUserLocation->selectedUserLure->selectedUserRod;
}

void UIRodsModalController::handleLocationsUpdated() {
    // A copy, because the next call overwrites selectedLocationId; a reference would compare the
    // new id with itself.
    const std::string before = selectedLocationId;
    handleRodsOrLuresUpdated();
    const bool changed = before != selectedLocationId;
    // The model is refreshed on each location update, even if the id stays the same; only the
    // event below is kept for a real change. By now the fields hold the new location and rod.
    refreshAndFixRodModel(changed, true);
    if (changed) stateEvents.OnRefreshLocation();
}

// Lure updates come here as well as rod updates, because assigning a lure can move a rod between
// the active and the inactive list.
void UIRodsModalController::handleRodsOrLuresUpdated() {
    refreshLocationReference();
    refreshUI();
    refreshRodList();
    refreshAssignedRodsUI();
}

// The views that the player is busy in keep their choices: the trade-in slots and the lures picked for the rod.
void UIRodsModalController::localizeText() {
    refreshUI();
    // refreshUI makes this check only for itself, so it is needed again before the cards are
    // written.
    if (!selectedUserLocation) return;
    showUpgradeCards(false);
    assignLuresGridScrollAdapter->rebindVisibleRows();
}

void UIRodsModalController::refreshUI() {
    // A language change can come before ShowAsync has read a location; there is nothing to draw
    // then.
    if (!selectedUserLocation) return;
    if (locationTitle)
        locationTitle->setText(
            translate("rods.loc-title", {{"location", selectedUserLocation->locationConfig->localizedName()}}));
    refreshRodLevel();
    refreshRodStats();
}

void UIRodsModalController::refreshRodLevel() const {
    rodLevel->setText(formatNumber(selectedUserRod->level, "N0"));
}

void UIRodsModalController::refreshRodStats() const {
    const UserRod& rod = *selectedUserRod;
    instantCatchChance->setText(percentText(rod.instantCatchPct()));
    rodBonus->setText(percentText(rod.comboBonusBoostPct, "F1"));
    // Rarity and level are shifted to count from 0: a rarity with the value 2 raises 1, and a rod
    // of level 3 goes to perk state 2.
    contentEvents.OnRodRarity(int(rod.rarity) - 1);
    perksStateManager->GoToState(rod.level - 1);
    // The shorter list sets the limit. With 5 rows and 3 perk slots, rows 0 to 2 are written and
    // the other two are left as they are.
    for (int slot = 0; slot < int(std::min(perkRows.size(), rod.perksPerSlot.size())); ++slot)
        perkRows[slot]->setData(*RodPerksScrollViewModel::ofSlot(rod, slot));
}

std::vector<Ref<UserRod>> UIRodsModalController::rodsById() const {
    // Sorts a copy, so the location keeps its own order. Sorting by id gives the lists the same
    // order after each update, whatever order the records arrive in.
    auto rods = selectedUserLocation->rods;
    std::ranges::sort(rods, {}, &UserRod::id);
    return rods;
}

// Rebuilds the models and splits them by whether the rod carries a lure. With rods a, b and c and
// a lure only on b, the active list is b, the inactive list is a and c, and rodsScrollData is b,
// a, c. Each model is shared between rodsScrollData and one of the other two, so a flag changed
// through one is seen through both.
void UIRodsModalController::refreshRodList() {
    const auto fishing = fishService.get();
    rodsScrollData.clear();
    activeRods.clear();
    inactiveRods.clear();
    for (const auto& rod : rodsById()) {
        const auto model =
            makeRef<RodsScrollViewModel>(rod, RodsScrollViewModel::OnTap(this, &UIRodsModalController::OnRodSelected));
        model->isSelected = rod->id == selectedUserRod->id;
        const bool carriesLures = !fishing->getAssignedLuresForRod(selectedUserLocation, rod->id).empty();
        (carriesLures ? activeRods : inactiveRods).push_back(model);
    }
    std::ranges::copy(activeRods, std::back_inserter(rodsScrollData));
    std::ranges::copy(inactiveRods, std::back_inserter(rodsScrollData));
    rodsScrollAdapter->data.ResetItems(activeRods);
    unassignedRodsScrollAdapter->data.ResetItems(inactiveRods);
    // Counts the models of the two lists, so it has to follow the loop that fills them.
    refreshNewRodMarks();
    // Raised with false too, so that the template can leave the empty state once an inactive rod
    // appears.
    stateEvents.OnNoInactiveRods(inactiveRods.empty());
}

// Also runs alone when the client settings change, which updates the marks without resetting the
// lists. The counts are raised even when they are 0, replacing an earlier number.
void UIRodsModalController::refreshNewRodMarks() const {
    const auto countNew = [](const RodModels& models) {
        return std::ranges::count_if(
            models, [](const auto& model) { return clientSettings().newRods.contains(model->userRod->id); });
    };
    const auto active = countNew(activeRods), inactive = countNew(inactiveRods);
    contentEvents.newActiveRods(active > 0);
    contentEvents.newInactiveRods(inactive > 0);
    contentEvents.newActiveRodsCount(NumberExtensions::toBigRounded(active));
    contentEvents.newInactiveRodsCount(NumberExtensions::toBigRounded(inactive));
}

bool UIRodsModalController::isAtTopLevel() const {
    return selectedUserRod->level >= GlobalGameData::maxRodLevels;
}

void UIRodsModalController::OnRodSelected(const Handle<RodSelectableController>& thumbnail) {
    // A tap on the rod already on display ends here and raises no refresh.
    if (thumbnail->userRod->id == selectedUserRod->id) return;
    // Set before the event is chosen, because isAtTopLevel reads the level of this rod.
    selectedUserRod = thumbnail->userRod;
    (isAtTopLevel() ? stateEvents.OnRefreshRodNotUpgradeable : stateEvents.OnRefreshRod)();
    // Quietly: the template rebuilds the lists, which shows the new flags.
    for (const auto& model : rodsScrollData) model->isSelected = model->userRod->id == selectedUserRod->id;
}

// Dismisses the upgrade preview too, so the same call serves the way back from a further view and
// the end of the upgrade animation.
void UIRodsModalController::showDefaultState() const {
    (isAtTopLevel() ? stateEvents.OnRodShowNotUpgradeable : stateEvents.OnRodShow)();
    upgradeEvents.OnUpgradePreviewDismiss();
}

void UIRodsModalController::pushReturnToDefaultView() {
    // Going back refreshes the model first, so it matches the current rod when the main view
    // returns.
    PushBackAction({this, [this] {
                        refreshAndFixRodModel(false, true);
                        showDefaultState();
                    }});
}

void UIRodsModalController::onInfoButton() const {
    const auto setupData = makeRef<UIPerksModalController::SetupData>();
    setupData->rodLevel = selectedUserRod->level;
    setupData->rarityType = selectedUserRod->rarity;
    // The load is not awaited here. The perks screen gets the level and rarity as they are at this
    // moment, not the rod itself.
    SceneUtils::LoadSceneAsyncAndShow("ui_modal_perks", setupData).done();
}

} // namespace tidelark
