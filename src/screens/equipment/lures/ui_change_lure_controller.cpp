/*
 * Runs the lure picker over the underwater view: a list of the selected location's fish, a panel
 * about the highlighted one, and the ways to equip, upgrade or leave. highlightedLureFishId ties
 * these together: taps and the list's centred row change it through setHighlightedItem, and
 * refreshUI redraws the panel from it. ShowAsync dives first, then sets the highlight and builds
 * the list. HideAsync and onDestroy both clean up and wait out the way to the surface.
 * LURE_TRANSITION_LOCK blocks input during the transitions, so a path that adds it must also lead
 * to its removal.
 */
#include "screens/equipment/lures/ui_change_lure_controller.h"

#include "analytics/analytics_service_api.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/scene/underwater_transition_done_event.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/fish_location_selector.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/common/widgets/lure_button_row.h"
#include "screens/common/widgets/rod_buttons.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"

namespace tidelark {

DESCRIBE(UIChangeLureController::LocationEvents) {
    FIELD(onLocationSelected);
}

DESCRIBE(UIChangeLureController, UISimpleSceneController) {
    FIELDS(fishName, fishNameDescription, fishDescription, rarity, stamina, recordFish, level, chance, weight,
           instances, upgradeCost, instancesSlider, starLevel, rodButton, locationImage, locationSelector,
           lureButtonScrollView, lureButtonScrollSnap, upgradeButton, equipButton, ftueinputblockInputBlocker);
    FIELDS(locationEvents, onDefaultNotFound, onCaughtNoInstances, onDefault, onEquipable, onUpgradable,
           onEquipableAndUpgradeable, isGeneric, isNotGeneric, onRarity, onTournamentFish);
    FIELDS(isFTUEGeneric, isFTUEUpgradable, isFTUEEquipable, onFTUEUpgradeH2H, onFTUEUpgradeH2H2, onFTUEHasLure,
           onPostFtueLureTutorial);
    METHODS(OnLureButtonUpgradePressed, onRodButtonPressed, onGoFishingPressed);
    // The method returns a task, so it is wrapped in a call that starts the task and lets it run
    // on unawaited.
    METHOD_AS("OnButtonEquipPressed", [](UIChangeLureController& self) { self.OnButtonEquipPressed().done(); });
    METHODS(onFTUELureSelected, onFTUELureUpgraded, removeFTUEInputLock, onFtueFishButtonPressed, onLureFtueComplete);
    NEEDS(ftueManager, fishService, fishingGameManager, guidedStepsManager, inputLockManager, lureSchoolService,
          uiSceneManager, tournamentService);
}

namespace {

/// A page over the whole lake, such as the rods or the catch book. Soon after it shows it switches the lake's camera
/// off, and the view stops where it is until it goes.
bool fullScreenUp(const Handle<UISceneManager>& manager) {
    if (!manager) return false;
    // The history can hold scenes of other types, which the cast skips. A full screen that is in
    // the history but not showing does not count.
    return std::ranges::any_of(manager->sceneHistory(), [](const auto& open) {
        const auto screen = as<UISimpleSceneController>(open);
        return screen && screen->isFullScreen() && screen->IsShowing;
    });
}

} // namespace

void UIChangeLureController::addLock() const {
    // The manager can be gone while the game is being torn down; then there is nothing to lock.
    if (const auto locks = inputLockManager.get()) locks->addLock(LURE_TRANSITION_LOCK);
}

void UIChangeLureController::removeLock() const {
    if (const auto locks = inputLockManager.get()) locks->removeLock(LURE_TRANSITION_LOCK);
}

Handle<UIChangeLureController> UIChangeLureController::Instance() {
    return _instance;
}

void UIChangeLureController::onCreate() {
    UISimpleSceneController::onCreate();
    _instance = this;
}

Ref<UserLocation> UIChangeLureController::selectedLocation() {
    return loggedInUser()->inventory->selectedUserLocation;
}

Ref<UserLure> UIChangeLureController::highlightedLure() const {
    return fishService->getUserLure(loggedInUser(), highlightedLureFishId);
}

bool UIChangeLureController::isEquipped(const std::string& fishId) const {
    return selectedLocation()->selectedLureId == fishId;
}

Task<> UIChangeLureController::SetupAsync(Ref<ISetupData> setupData) {
    const auto data = ConvertSetupData<SetupData>(setupData);
    // Opens on the fish asked for, or on the equipped lure when the setup data names none.
    highlightedLureFishId = data && data->fish ? data->fish->id : selectedLocation()->selectedLureId;
    noUnderWaterTransition = data && data->noUnderwaterTransition;
    showLocationImage();
    // With setup data, back dismisses and then runs the given action; without it, back leaves for
    // fishing. The lambda holds on to data, which must outlive this method.
    PushBackAction({this, [this, data] { (data ? goBack(data->backAction) : onGoFishingPressed()).done(); }});
    subscribe();

    co_await waitUntil(this, [this] { return lureButtonScrollView->IsInitialized(); });
    co_await locationSelector->InitializeLocationScrollView();
    if (!alive()) co_return;
    // Connected after the selector is filled, so a selection it reports while filling does not
    // reach the template.
    locationSelector->OnLocationSelected.connect(this, [this] { locationEvents.onLocationSelected(); });
    co_await UISimpleSceneController::SetupAsync(setupData);
}

void UIChangeLureController::subscribe() {
    // Drops events that arrive while the screen is not showing. Nothing is lost by that, because
    // ShowAsync rebuilds the list and the panel from current data.
    const auto whileShowing = [this](auto handler) {
        return [this, handler] {
            if (IsShowing) std::invoke(handler, this);
        };
    };
    // Clears earlier subscriptions first, so that a repeated setup does not leave a handler
    // registered twice.
    eventHub().unsubscribe(this);
    eventHub().subscribe<EquippedLureEvent>(this, whileShowing(&UIChangeLureController::refreshUI));
    eventHub().subscribe<UserLocationsUpdatedEvent>(this,
                                                    whileShowing(&UIChangeLureController::handleLocationsUpdated));
    eventHub().subscribe<UserRodsUpdatedEvent>(this, whileShowing(&UIChangeLureController::showSelectedRod));
    eventHub().subscribe<UserLuresUpdatedEvent>(this, whileShowing(&UIChangeLureController::refreshFtueState));
    eventBus().Subscribe<FTUECompleteEvent>(this, whileShowing(&UIChangeLureController::refreshFtueState));
}

Task<> UIChangeLureController::goBack(Callback<Task<>()> backAction) {
    co_await DismissAsync();
    // backAction is a by-value parameter kept in the coroutine's frame, so it can still be called
    // after the dismissal.
    if (backAction.callable()) co_return co_await backAction();
    navigation().loadMainMenu();
}

Task<> UIChangeLureController::ShowAsync() {
    leaving = false;
    // Stored once per showing: the tutorial methods compare against the state at opening, so
    // completing the second lure here does not end its steps midway.
    isH2HLure2CompleteOnStart = ftueManager->isH2HLure2Complete();
    locationSelector->scrollToLocation(selectedLocation()->locationId);
    postAnalytics("enter-menu", {{"MENU", "CHANGE_LURE"}});
    // The dive must finish before the highlight is set, because setHighlightedItem ignores calls
    // while a transition is pending.
    co_await dive();
    if (!alive()) co_return;

    setHighlightedItem(highlightedLureFishId);
    refreshFtueState();
    co_await UISimpleSceneController::ShowAsync();
    // The list reports its middle a frame later, and the panel should not be seen empty until then.
    if (alive()) refreshUI();
}

Task<> UIChangeLureController::dive() {
    addLock();
    fishingGameManager->OnGoUnderWater();
    // Without a transition there is no event to wait for, so the lock goes again at once.
    if (noUnderWaterTransition) co_return removeLock();

    eventHub().subscribe<UnderwaterTransitionDoneEvent>(this, &UIChangeLureController::handleUnderwaterTransitionDone);
    // Suspends until handleUnderwaterTransitionDone resolves the source, or cleanUp cancels it
    // because the screen is going.
    co_await transitionCompleteSource.emplace();
}

void UIChangeLureController::handleUnderwaterTransitionDone() {
    eventHub().unsubscribe<UnderwaterTransitionDoneEvent>(this);
    // The member is emptied before the source is resolved. ShowAsync may resume from that call,
    // and setHighlightedItem would return early if it still saw a pending transition.
    if (const auto transition = std::exchange(transitionCompleteSource, {})) {
        transition->tryResolve();
        removeLock();
    } else if (const auto mode = as<FishingGameModeBaseDriver>(FishingGameManager::getCurrentGameMode());
               mode && !is<DuelGameModeBaseDriver>(mode)) {
        // Solo fishing only: a duel keeps its own state.
        mode->GotoReadyState();
    }
}

Task<> UIChangeLureController::HideAsync() {
    // Set before anything else so that isOpen answers false during the whole way out.
    leaving = true;
    const auto game = fishingGameManager.get();
    if (!game) co_return removeLock();
    game->OnLeaveUnderWater();
    // Cleaning up first cancels a dive that is still pending; surface then decides what becomes of
    // the input lock.
    cleanUp();
    surface();
    // Newly seen lures are saved once on leaving instead of at each highlight. The exchange resets
    // the flag, so a second hide does not save again.
    if (std::exchange(needToUpdateClientSettings, false)) saveClientSettings().done();
    co_await UISimpleSceneController::HideAsync();
}

void UIChangeLureController::surface() {
    // Let go here alone once the view is through the surface, whoever takes over from this screen and whether or not
    // anyone does. The wait is the scene's: this screen is unloaded before the way up ends. Beneath a full screen there
    // is nothing to guard, and the way up may not end until it goes.
    const auto game = fishingGameManager.get();
    const auto over = [game, screens = uiSceneManager.get()] {
        return !game->waterTransitionActive || fullScreenUp(screens);
    };
    // If the view is already up or hidden by a full screen, this releases a lock that an
    // interrupted dive may have left behind.
    if (!game || over()) return removeLock();
    addLock();
    // The finally step also runs when the wait fails, so the lock does not outlive it. It captures
    // the lock manager and not this screen.
    waitUntil(game, over)
        .finally(noOwner,
                 [locks = inputLockManager.get()] {
                     if (locks) locks->removeLock(LURE_TRANSITION_LOCK);
                 })
        .done();
}

bool UIChangeLureController::isOpen() const {
    // IsShowing can still be true while the screen is on its way out, so the leaving flag is
    // checked as well.
    return IsShowing && !leaving;
}

Task<> UIChangeLureController::DismissAsync() {
    leaving = true;
    // The tutorial blocker is lifted at the start of the dismissal, so that it does not block
    // input while the screen leaves.
    removeFTUEInputLock();
    return UISimpleSceneController::DismissAsync();
}

void UIChangeLureController::onDestroy() {
    // A lure that waits for its turn would be shown in the underwater view, which may be going with this screen.
    if (const auto game = fishingGameManager.get()) game->dropHighlightFishDelay();
    // Runs again even if HideAsync has already done it: the members are checked first and the
    // pending transition is taken out by exchange, so the second pass finds little to do.
    cleanUp();
    surface();
    UISimpleSceneController::onDestroy();
}

void UIChangeLureController::cleanUp() {
    if (locationSelector) locationSelector->OnLocationSelected.disconnect(this);
    if (const auto game = fishingGameManager.get()) game->clearHighlightFishDelay();
    if (lureButtonScrollSnap) {
        lureButtonScrollSnap->PauseAutoScroll();
        lureButtonScrollSnap->onSelectedIndexChangedEvent.disconnect(this);
    }
    if (rodButton) rodButton->reset();
    // Ends the wait in dive, which would otherwise stay suspended, since the handler that resolves
    // it is unsubscribed just below.
    if (const auto transition = std::exchange(transitionCompleteSource, {})) transition->tryCancel();
    // The hubs may be destroyed before this screen at shutdown, so their existence is checked
    // before they are used.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
}

void UIChangeLureController::handleLocationsUpdated() {
    locationSelector->InitializeLocationScrollView().done();
    showLocationImage();
    // The event also comes when a level-up opens another location: the player's place in the list then stays.
    if (fishService->getFish(highlightedLureFishId)->locationId != selectedLocation()->locationId)
        setHighlightedItem(selectedLocation()->selectedLureId);
    refreshFtueState();
}

void UIChangeLureController::buildList(const std::optional<TutorialList>& tutorial) {
    currentLureButtonScrollModels.clear();
    for (const auto& fish : fishService->getFishForLocation(selectedLocation()->locationConfig)) {
        const bool generic = fish->rarity == RarityType::generic;
        // Generic fish stay listed during the tutorial whether or not they are named. If the
        // tutorial names one fish, the list holds that fish and the location's generic ones.
        if (tutorial && !generic && !contains(tutorial->fishIds, fish->id)) continue;

        const auto model = makeRef<LureButtonScrollModel>(isEquipped(fish->id));
        model->lure = fish;
        model->onTap = {this, &UIChangeLureController::OnLureButtonPressed};
        model->isFtueOn = tutorial.has_value();
        if (generic) model->template_ = "ui_lureButton_generic";
        else if (tutorial && fish->id == tutorial->target) model->template_ = "ui_lureButton_lures_FTUE";
        currentLureButtonScrollModels.push_back(model);
    }
    setScrollListData().done();
}

Task<> UIChangeLureController::setScrollListData() {
    // Not listening until the list is back in place, or the reset would move the highlight to its first row.
    auto& centred = lureButtonScrollSnap->onSelectedIndexChangedEvent;
    centred.disconnect(this);
    lureButtonScrollSnap->PauseAutoScroll();
    lureButtonScrollView->data.ResetItems(currentLureButtonScrollModels);
    // Scrolled now and again a frame later. The index is looked up afresh the second time, because
    // the highlight may have changed during the wait.
    lureButtonScrollView->ScrollTo(highlightedIndex(), false, true).done();

    co_await nextFrame();
    if (!alive()) co_return;
    const int index = highlightedIndex();
    lureButtonScrollView->ScrollTo(index, false, true)
        .then(lureButtonScrollSnap, &BelGeneralScrollSnap::ResumeAutoScroll)
        .done();
    // Two calls can overlap across the frame's wait. Disconnecting again before connecting leaves
    // one connection when the second call follows the first here.
    centred.disconnect(this);
    centred.connect(this, &UIChangeLureController::handleOnLureScrollViewIndexChanged);
    // Called by hand because a row centred by the reset went unheard; this marks the row as seen,
    // highlights it and refreshes the panel.
    handleOnLureScrollViewIndexChanged(index);
}

int UIChangeLureController::highlightedIndex() const {
    const auto& rows = currentLureButtonScrollModels;
    const auto found = std::ranges::find(rows, highlightedLureFishId, [](const auto& row) { return row->lure->id; });
    if (found != rows.end()) return int(found - rows.begin());
    logError("Unable to find index to scroll to. index={} Count={} _highlightedLureFishId={}", -1, rows.size(),
             highlightedLureFishId);
    // Falls back to the first row, which the caller then highlights. In an empty list index 0 does
    // not exist either, and handleOnLureScrollViewIndexChanged returns.
    return 0;
}

void UIChangeLureController::handleOnLureScrollViewIndexChanged(int index) {
    if (!lureButtonScrollView->IsInitialized() || !lureButtonScrollView->data.hasIndex(index)) return;
    const auto row = as<LureButtonScrollModel>(lureButtonScrollView->data[index]);
    if (!row) return;
    // erase reports whether the fish was still marked as new, so highlighting an already seen lure
    // does not cause a save.
    if (loggedInUser()->clientSettings->newLureInstances.erase(row->lure->id)) needToUpdateClientSettings = true;
    setHighlightedItem(row->lure->id);
    row->onHighlighted();
    refreshUI();
}

void UIChangeLureController::OnLureButtonPressed(const Handle<LureButtonController>& button) {
    const auto fish = button->GetFishData();
    // A tap on the fish already highlighted does nothing, which avoids setting it in the game
    // again.
    if (!fish || fish->id == highlightedLureFishId) return;
    setHighlightedItem(fish->id);
    refreshUI();
}

void UIChangeLureController::setHighlightedItem(const std::string& fishId) {
    // Ignored during the dive; ShowAsync sets the highlight itself once the transition is over.
    if (transitionCompleteSource) return;
    highlightedLureFishId = fishId;
    fishingGameManager->SetHighlightedFish(fishService->getFish(fishId));
    showSelectedRod();
}

Task<> UIChangeLureController::OnButtonEquipPressed() {
    const InputLock lock("EQUIP_LURE_LOCK");
    const auto lure = co_await fishService->selectLure(loggedInUser(), highlightedLureFishId);
    if (!alive()) co_return;

    // Works from the lure the service returned, not from the highlight, which may have moved
    // during the wait. The rows are updated in place, so the list keeps its position.
    for (const auto& row : currentLureButtonScrollModels) row->SetSelected(row->lure->id == lure->fishId);
    fishingGameManager->SetCurrentFish(fishService->getFish(lure->fishId));
    // The tutorial step is recorded before leaving, because the dismissal below starts to take the
    // screen down.
    completeEquipStep(lure->fishId);
    co_await onGoFishingPressed();
}

void UIChangeLureController::OnLureButtonUpgradePressed() const {
    ftueManager->onUpgradeLurePressed();
    UIUpgradeLureController::launchUpgradeLureModal(highlightedLureFishId, true).done();
}

Task<> UIChangeLureController::onRodButtonPressed() {
    if (lureSchoolService->isLocked(LureSchoolUnlock::Rods)) {
        UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::Rods);
        co_return;
    }
    const auto lure = highlightedLure();
    // A rod belongs to a lure, so a fish without one has no rods to choose.
    if (!lure) co_return;

    const auto setupData = makeRef<UIRodsModalController::SetupData>();
    setupData->rodId = lure->selectedRodId;
    setupData->_priorActiveSceneOverride = fishingGameManager->GetCurrentEnvironment();
    // Not awaited, so the rods screen loads while this one leaves. The lure's data was copied into
    // the setup data beforehand, and nothing after this line uses a member of this screen.
    DismissAsync().done();
    // This screen is already going, so a failed load has to lead to the main menu or the player
    // would be left without a screen.
    if (!co_await SceneUtils::LoadSceneAsyncAndShow("ui_rods", setupData)) navigation().loadMainMenu();
}

Task<> UIChangeLureController::onGoFishingPressed() {
    // The dismissal starts before the menu is loaded, and its task is returned so that a caller
    // can wait for it to end.
    const auto dismissed = DismissAsync();
    navigation().loadMainMenu();
    return dismissed;
}

} // namespace tidelark
