/*
 * Runs the main menu's life from setup to dismissal, keeps its lure button, free reward counter
 * and duel lock current, and opens other screens from its buttons. SetupAsync subscribes to the
 * game, scene and service events, and DismissAsync undoes that through cleanUp, so the two must
 * stay in step. What the events bring is stored in a few members, such as currentFish and
 * freeBagEntry, and passed on to the view through the described events. Changes of lure all go
 * through updateLureButton, which also feeds the chance guide.
 */
#include "screens/menu/main/ui_main_menu_controller.h"

#include "core/events/periodic_ping.h"
#include "core/numbers/number_extensions.h"
#include "core/startup/application_ext.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/alerts/alert_manager.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/lure_school/ui_lure_school_main_menu_widget.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/menu/locations/location_selector_widget.h"
#include "screens/menu/notifications/progress_notification_controller.h"
#include "screens/store/ads/ui_progressive_ads_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "services/player/watch_and_earn/watch_and_earn_service_api.h"
#include "services/player/watch_and_earn/watch_and_earn_user_data.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

// updateLureButton fires one of the two each time, by the rarity of the fish.
DESCRIBE(UIMainMenuController::ShowEvents) {
    FIELDS(onReadyFishDuel, onReadyGenericDuel);
}

DESCRIBE(UIMainMenuController::FTUEEvents) {
    FIELDS(onFTUEGoToLuresState, onFTUEEquipWeightState, onFTUECastWithWeightState, onFTUEHideState, onFTUEOutOfFocus);
}

DESCRIBE(UIMainMenuController::H2HFTUEEvents) {
    FIELDS(onReceivedReward, onLocation, onRewardBox, onLureUpgrade, onH2h, onLureUpgrade2, onPlayAnotherMatch,
           onFTUEHideState);
}

DESCRIBE(UIMainMenuController::ChanceFTUEEvents) {
    FIELDS(onChanceIntro, onActivateChance, onChanceEquipped, onHideChanceFtue);
}

// One of the two follows each run of updateFreeRewardData.
DESCRIBE(UIMainMenuController::RewardStateEvents) {
    FIELDS(onOnlyFreeBag, onProgressiveRewards);
}

// Fired together by updateFreeRewardGrowl: first whether to show the mark, then the number on it.
DESCRIBE(UIMainMenuController::GrowlEvents) {
    FIELDS(onRewardsGrowl, onRewardsGrowlCount);
}

DESCRIBE(UIMainMenuController::LockedEvents) {
    FIELDS(onDuelLocked);
}

DESCRIBE(UIMainMenuController, UISimpleSceneController) {
    FIELDS(showEvents, ftueEvents, h2hFtueEvents, chanceFtueEvents, rewardStateEvents, growlEvents, lockedEvents);
    FIELDS(dismissToolTips, onAlertBanner);
    // locationSelector is not listed, as SetupAsync looks it up among the children.
    FIELDS(lureButton, lureButtonGeneric, progressNotifications, lureSchoolWidget, locationProgressFtueText,
           chanceFtueText);
    METHODS(OnRodButtonPress, OnLureButtonPress, OnStoreButtonPress, goToBoostsStore, OnMessagesButtonPress,
            OnCollectionsButtonPress, onTournamentsButtonPress, onSeasonsButtonPress, OnDuelPress,
            onProgressiveRewards);
    METHODS(HandleBoostButton, nextChanceFtueStep, checkFtueAfterMysteryBoxAnim);
    NEEDS(alertManager, fishService, fishingGameManager, ftueManager, ftueService, gameStateManager, guidedStepsManager,
          inputLockManager, lureSchoolService, mysteryBoxService, uiSceneManager);
}

namespace {

// A cache set by onCreate or by the first successful search in Instance. Being thread_local, it is
// separate for each thread.
thread_local Handle<UIMainMenuController> theMenu;

} // namespace

// Searches again as long as the cached handle is empty. Inactive objects count too, so a hidden
// menu is found.
Handle<UIMainMenuController> UIMainMenuController::Instance() {
    if (!theMenu) theMenu = findComponent<UIMainMenuController>(Include::Inactive);
    return theMenu;
}

// Tests the cache without searching, so it can be false for a menu that is in the scene but has
// not been created or asked for yet.
bool UIMainMenuController::InstanceValid() {
    return bool(theMenu);
}

// The cast counter is connected here and not in subscribe, and cleanUp leaves it alone. It
// therefore goes on counting while the menu is dismissed, which checkForChanceFTUE relies on. It
// counts cast results of every kind, whatever was hooked.
void UIMainMenuController::onCreate() {
    theMenu = this;
    UISimpleSceneController::onCreate();
    if (const auto fishing = fishingGameManager.get()) fishing->OnCastResult.connect(this, [this] { ++numFishHooked; });
}

// Subscribing comes before the banner's state is read, so a change after the reading arrives as an
// event.
Task<> UIMainMenuController::SetupAsync(Ref<ISetupData> setupData) {
    subscribe();
    // A banner may have come or gone while the menu was away and deaf to its events.
    onAlertBanner(alertManager && alertManager->IsBannerShown());
    PushBackAction({this, &UIMainMenuController::promptToLeave});
    locationSelector = getComponentInChildren<LocationSelectorWidget>(Include::Inactive);
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

// Whatever is connected here needs its counterpart in cleanUp. There are two separate channels,
// eventHub and eventBus, and each has to be unsubscribed by itself.
void UIMainMenuController::subscribe() {
    fishingGameManager->OnLureSelected.connect(this, &UIMainMenuController::updateLureButton);
    uiSceneManager->OnSceneHidden.connect(this, &UIMainMenuController::handleSceneHidden);
    uiSceneManager->OnSceneShowing.connect(this, &UIMainMenuController::handleSceneShowing);
    if (const auto header = UIHeaderNavController::getInstance())
        header->headerButtonPressed.connect(this, [this] { dismissToolTips(); });

    // Pings that come while another screen has the focus are skipped, not saved up.
    eventHub().subscribe<PeriodicPingEvent>(this, [this] {
        if (GetHasFocus()) progressNotifications->showNotifications().done();
    });
    eventHub().subscribe<WatchAndEarnDataUpdatedEvent>(this, &UIMainMenuController::updateFreeRewardData);
    // The entry is stored first, because the counter reads freeBagEntry and not the event.
    eventHub().subscribe<MysteryBoxUpdatedEvent>(this, [this](const MysteryBoxUpdatedEvent& event) {
        freeBagEntry = event.mysteryBoxUserData->bronzeBag;
        updateFreeRewardGrowl();
    });
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, &UIMainMenuController::refreshDuelLock);
    // The end of the tutorial runs the same refresh as any other step, which then updates the
    // ready screen.
    eventBus().Subscribe<FTUECompleteEvent>(this, &UIMainMenuController::refreshFtueState);
    eventBus().Subscribe<AlertBannerShownEvent>(
        this, [this](const AlertBannerShownEvent& event) { onAlertBanner(event.shown); });
}

/// The menu outlives its dismissal, and is set up again before its next show.
void UIMainMenuController::cleanUp() {
    // A delay still running would otherwise fire for a menu that has been dismissed.
    processModalsDelay.kill();
    // The bus, the hub and the managers may already be gone when the game shuts down, so each is
    // tested before use.
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (const auto fishing = fishingGameManager.get()) fishing->OnLureSelected.disconnect(this);
    if (const auto header = UIHeaderNavController::getInstance()) header->headerButtonPressed.disconnect(this);
    if (const auto screens = uiSceneManager.get()) {
        screens->OnSceneHidden.disconnect(this);
        screens->OnSceneShowing.disconnect(this);
    }
}

// The menu can be destroyed while the base class shows it, hence the test after the wait. The
// empty argument says that the menu itself was shown, not uncovered by another screen.
Task<> UIMainMenuController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (isInvalid()) co_return;
    refreshLureState();
    handleMainMenuShownAfterFocusGain({});
}

// The pending delay is stopped first, so that it does not run under the screen that took the
// focus. Duel players are left out of the event below, because handleSceneShowing hides their
// hints.
Task<> UIMainMenuController::LostFocusAsync() {
    processModalsDelay.kill();
    dismissToolTips();
    // A tutorial's hand should not point through the dialog that covers it.
    if (!ftueManager->isFTUEComplete() && !loggedInUser()->isH2hFtue) ftueEvents.onFTUEOutOfFocus();
    return UISimpleSceneController::LostFocusAsync();
}

Task<> UIMainMenuController::DismissAsync() {
    cleanUp();
    return UISimpleSceneController::DismissAsync();
}

// The selector is empty until SetupAsync has found it, and a change of language may come earlier.
void UIMainMenuController::onLanguageChanged() const {
    if (locationSelector) locationSelector->onLanguageChanged();
}

// Asks before quitting. Any outcome but "yes", a failed dialog included, puts the back action in
// place again, so that the next press of back asks once more.
Task<> UIMainMenuController::promptToLeave() {
    GenericModalData dialog{.title = translate("common.alert"), .message = translate("system.leave-confirmation")};
    dialog.addButton("no", translate("common.cancel")).actionType = GenericButtonData::ActionType::REJECT;
    dialog.addButton("yes", translate("system.leave-button"));

    const auto answer = GenericPopup::show(dialog);
    // The outcome arrives as an Error value, and result() is read after that has been found empty.
    // The menu may have gone while the dialog was open, so alive() is tested before the back
    // action is pushed.
    const Error failure = co_await outcomeOf(answer);
    if (!failure && answer.result() == "yes") ApplicationExt::Quit();
    else if (alive()) PushBackAction({this, &UIMainMenuController::promptToLeave});
}

// Outside the ready state the button keeps the lure it shows. A lure picked by the player does not
// pass this test, since OnLureSelected calls updateLureButton directly.
void UIMainMenuController::refreshLureState() {
    if (!is<ReadyState>(gameStateManager->getCurrentState())) return;
    const auto lure = loggedInUser()->inventory->selectedUserLocation->selectedUserLure;
    updateLureButton(fishService->getFish(lure->fishId));
}

void UIMainMenuController::updateLureButton(const Ref<Fish>& fish) {
    // Must be worked out before currentFish is replaced. The first fish is no change, as there is
    // nothing to compare it with; fish 4 followed by 4 is none either, but 4 followed by 7 is.
    const bool changed = currentFish && currentFish->id != fish->id;
    currentFish = fish;
    checkForChanceFTUE(changed);

    const bool isGeneric = fish->rarity == RarityType::generic;
    (isGeneric ? showEvents.onReadyGenericDuel : showEvents.onReadyFishDuel)();
    (isGeneric ? lureButtonGeneric : lureButton)->setData(fish);
    // The lock goes by the same rarity test as the chance guide, so the guide is not raised for a
    // boost that is locked.
    BoostTypeButtonController::setAllLocked(BoostType::chance, isGeneric);
}

// Without any progressive reward data the progressive view is still chosen. The plain free bag
// view appears when the data is there but names no current track, or one that the game data does
// not know.
void UIMainMenuController::updateFreeRewardData() {
    bool canViewFreeRewards = true;
    // Cleared first, so that a track which has ended no longer counts as a waiting reward.
    hasUnclaimedRewardInCurrentTrack = false;
    if (const auto data = loggedInUser()->watchAndEarnUserData; data && data->progressiveRewards) {
        const auto progress = data->progressiveRewards->currentRewardTrack;
        const auto track = progress ? valueOr(cachedGameData()->progressiveRewardTracks, progress->id) : nullptr;
        canViewFreeRewards = bool(track);
        // With five rewards in the track, index 4 still has the last one to claim, and index 5
        // means that all are claimed.
        hasUnclaimedRewardInCurrentTrack = track && progress->nextToClaimIndex < std::ssize(track->rewardIds);
    }
    (canViewFreeRewards ? rewardStateEvents.onProgressiveRewards : rewardStateEvents.onOnlyFreeBag)();
    updateFreeRewardGrowl();
}

void UIMainMenuController::updateFreeRewardGrowl() const {
    // At most 2: one for a bag that can be opened and one for the track, however many rewards are
    // left in it. No bag entry counts as 0.
    const int waiting = int(freeBagEntry && freeBagEntry->canBeOpened()) + int(hasUnclaimedRewardInCurrentTrack);
    growlEvents.onRewardsGrowl(waiting > 0);
    growlEvents.onRewardsGrowlCount(NumberExtensions::toBigRounded(waiting, "N0"));
}

void UIMainMenuController::OnRodButtonPress() {
    showIfBuilt("ui_rods").done();
}

// The tutorial is told before the lure screen is opened, while the menu is still in front.
void UIMainMenuController::OnLureButtonPress() {
    progressNotifications->hideNotifications();
    ftueManager->onLureButtonPressed();
    navigation().goToLureScreen().done();
}

void UIMainMenuController::OnCollectionsButtonPress() {
    showIfBuilt("ui_modalMenu_collections").done();
}

void UIMainMenuController::OnStoreButtonPress() {
    showIfBuilt("ui_modal_store").done();
}

void UIMainMenuController::goToBoostsStore() {
    navigation().gotoStore(StoreSection::BOOSTS).done();
}

// Sends the state to the view and nothing more. OnDuelPress asks the service again, so a late
// refresh does not let a locked duel through.
void UIMainMenuController::refreshDuelLock() const {
    lockedEvents.onDuelLocked(lureSchoolService->isLocked(LureSchoolUnlock::HeadToHead));
}

// Refuses silently outside the rest states, but explains a locked feature with its own dialog.
// When there is no current state at all, the press goes on.
void UIMainMenuController::OnDuelPress() {
    // The menu is the rest's: a duel begun from a cast or a bite would end the lake's mode under a fish on its way.
    if (const auto state = GameStateManager::currentGameState(); state && !is<IReadyState>(state)) return;
    // The same lock as the cast switch's: the padlock is only its look.
    if (lureSchoolService->isLocked(LureSchoolUnlock::HeadToHead))
        return UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::HeadToHead);
    // Reached after both tests, so the tutorial does not take a refused press for a duel.
    ftueManager->onDuelButtonPress();
    navigation().gotoDuel().done();
}

void UIMainMenuController::OnMessagesButtonPress() {
    showIfBuilt("ui_modalMenu_messages").done();
}

void UIMainMenuController::onTournamentsButtonPress() {
    showIfBuilt("ui_modalMenu_tournamentsHUB").done();
}

void UIMainMenuController::onSeasonsButtonPress() {
    showIfBuilt("ui_seasonPass").done();
}

// Handles the button. The event of the same name in RewardStateEvents just selects what the menu
// displays.
void UIMainMenuController::onProgressiveRewards() {
    SceneUtils::LoadSceneAsyncAndShow<UIProgressiveAdsController>("ui_modalMenu_progressiveAds").done();
}

} // namespace tidelark
