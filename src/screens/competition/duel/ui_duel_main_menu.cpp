/*
 * Drives the duel's fishing menu: the clock, the lure switcher, the upgrade prompt and the boosts.
 * ShowAsync ties the screen to the current match session and builds the list of target fish. A
 * lure choice then goes through selectLure, which informs the driver, the game manager and the
 * player's widget, finds the lure and rod, and ends in refreshUpgradeState, where the event for
 * the ready view is chosen. The clock is fed by game time ticks, and by the session's start event
 * when the screen is shown. In the tutorial's bot duel the boosts take their own path, and the
 * client reports ready once both are on.
 */
#include "screens/competition/duel/ui_duel_main_menu.h"

#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/common/widgets/lure_button_companions.h"
#include "screens/common/widgets/rod_selectable_controller.h"
#include "screens/competition/duel/ui_duel_user_widget.h"
#include "screens/fishing/buttons/boosts_box_controller.h"
#include "screens/fishing/ready/ui_ready_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/equipment_configs.h"
#include "services/player/gamedata/fish.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/cameras/stacked_camera_data.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/text/time_util_formatter.h"
#include "ui_toolkit/tween/bel_tween_manager.h"

namespace tidelark {
namespace {

constexpr double lowTimeSeconds = 11;

} // namespace

DESCRIBE(UIDuelMainMenu::StateEvents) {
    FIELDS(onReady, onReadyUpgradeable, onCastHook, onReeling, onTopHudOnly, onTimesUpNoFishing,
           onTimesUpWaitingForOpponent, onTimesUpPlayerBonusFish1, onTimesUpPlayerBonusFish2,
           onTimesUpOpponentBonusFish, onTimesUpNoBonusFish, onTimesUpNoPoints, onTimesUpAfterCatchFish1,
           onTimesUpAfterCatchFish2, onShowGoFishMessage, onBoostsFtue, onLureToggle, onSetTargetFish);
}

DESCRIBE(UIDuelMainMenu, UISimpleSceneController) {
    FIELDS(stateEvents, allowForfeitEvent, timerField, userWidget, opponentWidget, rodController,
           caughtFishPointsTextField, boostsBox, lure1, lure2, upgradeCostLabel, matchEndString,
           _timerLowTimeTweenManager, onLureSelected, _camera, _overTheCatchDepth);
    METHODS(FireBonusFishSequenceFinishedCallback, FireNoBonusFishSequenceFinishedCallback,
            FireTimesUpNoPointsFinishedCallback, onLureToggled, onNextLure, onGenericLureToggle, HandleBoostButton,
            onUpgrade, onRelease, onForfeitPress, goToBoostsStore, onFtueBoostInstructionPressed);
    NEEDS(fishService, fishingGameManager, ftueManager, h2hService, userService);
}

// Null without a game manager, and looked up afresh on each call, so check the result before using
// it.
Handle<DuelGameModeBaseDriver> UIDuelMainMenu::duelDriver() const {
    const auto game = fishingGameManager.get();
    return game ? game->dualGameModeDriver() : nullptr;
}

Task<> UIDuelMainMenu::SetupAsync(Ref<ISetupData> setupData) {
    // ShowAsync and selectLure rely on this user, so setup has to come before the first show.
    user = userService->getUser();
    GameStateManager::OnGameStateChanged.connect(this, &UIDuelMainMenu::handleGameStateChanged);
    fishMessageShown = false;
    allowForfeitEvent(ftueManager->isFTUEComplete());
    // Inactive objects are searched too, since the ready view may be hidden at this point.
    readyStateUIController = findComponent<UIReadyController>(Include::Inactive);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDuelMainMenu::ShowAsync() {
    // Once a session has been found, later shows keep the widgets and the lure list as they were
    // set up for it.
    if (!currentMatchSession) {
        currentMatchSession = h2hService->getCurrentMatchSession();
        if (currentMatchSession) {
            if (userWidget) userWidget->setUserId(user->id, nullptr, true);
            if (opponentWidget) opponentWidget->setUserId(currentMatchSession->opponentUserId, nullptr, false);
            buildSwitcher();
        }
        eventHub().subscribe<UserLuresUpdatedEvent>(this, &UIDuelMainMenu::handleUserLuresUpdated);
        eventBus().Subscribe<GameTimeTick>(this, &UIDuelMainMenu::handleGameTimeTick);
    }
    // Has to follow buildSwitcher, because it picks from targetFish. It also selects the current
    // lure again on each show, which refreshes the rod and the upgrade state.
    applyPendingAutoSelect();
    // If the catching has already started, the clock is set at once and does not wait for the next
    // tick. With the expiry 90 seconds ahead of game time, it shows 90 seconds.
    if (currentMatchSession)
        if (const auto started = currentMatchSession->catchFishStartedEvent())
            showClock(started->expireTime - TimeUtil::gameTimeNow());
    co_await UISimpleSceneController::ShowAsync();
}

void UIDuelMainMenu::handleGameStateChanged(const Handle<GameState>&, const Handle<GameState>& toState) const {
    // A cast and a bite share one event, so moving from one to the other keeps the same view.
    if (is<CastState>(toState) || is<BiteState>(toState)) stateEvents.onCastHook();
    else if (is<ReelState>(toState)) stateEvents.onReeling();
}

void UIDuelMainMenu::handleGameTimeTick(const GameTimeTick& tick) {
    showClock(tick.TimeRemaining);
}

void UIDuelMainMenu::showClock(Duration remaining) {
    const double seconds = remaining.totalSeconds();
    // Both bounds are strict: 11 seconds left does nothing, 10.9 plays the warning, and 0 no
    // longer does. Switching the tween off first lets each update start it again.
    if (seconds > 0 && seconds < lowTimeSeconds && _timerLowTimeTweenManager) {
        _timerLowTimeTweenManager->SetOff();
        _timerLowTimeTweenManager->On();
    }
    // Raised once per setup, at the first update with time left, so a clock that has already run
    // out does not bring it up.
    if (seconds > 0 && !fishMessageShown) {
        stateEvents.onShowGoFishMessage();
        fishMessageShown = true;
    }
    if (timerField) timerField->setText(TimeUtilFormatter::timeRemainingFormatMMS(remaining));
}

// The lures

void UIDuelMainMenu::buildSwitcher() {
    targetFish.clear();
    const auto driver = duelDriver();
    if (!driver || !currentMatchSession) return;
    // The selected fish comes first, so index 0 is the toggle's off position. With A assigned to
    // the player and B to the opponent, a driver set to A gives A, B and one set to B gives B, A.
    // Any other selection is followed by A.
    const std::string& local = currentMatchSession->localUsersAssignedTargetFishId;
    const std::string other =
        driver->currentSelectedLureId == local ? currentMatchSession->opponentAssignedTargetFishId : local;
    // An unknown id is left out, so the list can hold fewer than two fish and its size must be
    // checked before indexing.
    for (const auto& fishId : {driver->currentSelectedLureId, other})
        if (const auto fish = fishService->getFish(fishId)) targetFish.push_back(fish);
        else logWarning("UIDuelMainMenu: no fish {} for the lure switcher", fishId);
    if (lure1 && !targetFish.empty()) lure1->updateLureButton(targetFish[0]);
    if (lure2 && targetFish.size() > 1) lure2->updateLureButton(targetFish[1]);
}

void UIDuelMainMenu::applyPendingAutoSelect() {
    const auto driver = duelDriver();
    if (driver && driver->autoSelectLureState == DuelGameModeBaseDriver::AutoLureSelect::AUTO_SELECTED) {
        // Acknowledged right away, so the next show does not flip the toggle a second time.
        driver->autoSelectHandled();
        // An automatic choice is taken as a move to the other fish of the pair.
        targetLureToggleState = !targetLureToggleState;
        stateEvents.onLureToggle(targetLureToggleState);
    }
    // The toggle converts to 0 or 1, so this tests the very index that is read. With one fish in
    // the list, the on position selects nothing.
    if (targetFish.size() > std::size_t(targetLureToggleState)) selectLure(targetFish[targetLureToggleState ? 1 : 0]);
}

void UIDuelMainMenu::onLureToggled(bool isOn) {
    // Kept even if the list has no fish at this position, because the next show reads it again.
    targetLureToggleState = isOn;
    if (targetFish.size() > std::size_t(isOn)) selectLure(targetFish[isOn ? 1 : 0]);
}

void UIDuelMainMenu::onNextLure() {
    // An empty list would make the remainder below divide by zero.
    if (targetFish.empty()) return;
    // With two fish the index runs 0, 1, 0.
    currentLureIndex = (currentLureIndex + 1) % int(targetFish.size());
    selectLure(targetFish[currentLureIndex]);
    onLureSelected(currentLureIndex);
}

void UIDuelMainMenu::onGenericLureToggle(bool isOn) {
    logInfo("onGenericLureToggle: {}", isOn);
    // Selecting the current fish again repeats the search for its lure and rod.
    if (targetFish.size() > std::size_t(targetLureToggleState)) selectLure(targetFish[targetLureToggleState ? 1 : 0]);
}

void UIDuelMainMenu::selectLure(const Ref<Fish>& fish) {
    if (!fish) return;
    if (const auto driver = duelDriver()) driver->currentSelectedLureId = fish->id;
    fishingGameManager->userTargetFish = fish;
    stateEvents.onSetTargetFish(fish->id);
    if (userWidget) userWidget->setTargetFish(fish->id);

    // The target stays the chosen fish, but the lure may belong to another. Without a lure for the
    // target, the location's generic one is used, and shownFish becomes the fish of that lure.
    auto shownFish = fish;
    targetUserLure = fishService->getUserLure(user, fish->id);
    if (!targetUserLure) {
        targetUserLure = fishService->getGenericLureForLocation(user, fish->locationId);
        if (targetUserLure) shownFish = fishService->getFish(targetUserLure->fishId);
    }
    if (rodController && targetUserLure)
        if (const auto rod = fishService->getUserRod(user, targetUserLure->selectedRodId))
            rodController->setRod(rod, rod->level);
    // The chance boost is locked while a generic lure is in use and unlocked otherwise, so this
    // has to run on each selection, not only when a lock is due.
    BoostTypeButtonController::setAllLocked(BoostType::chance, shownFish && shownFish->rarity == RarityType::generic);
    refreshUpgradeState();
}

void UIDuelMainMenu::handleUserLuresUpdated(const UserLuresUpdatedEvent& event) {
    if (!targetUserLure) return;
    const std::string fishId = targetUserLure->fishId;
    // The held lure is replaced by the event's entry for the same fish, so its level and instances
    // are current. If there is none it becomes null, and the refresh below raises no event.
    targetUserLure =
        firstOrDefault(event.userLures, [&](const Ref<UserLure>& lure) { return lure && lure->fishId == fishId; });
    refreshUpgradeState();
}

bool UIDuelMainMenu::isTutorialBotDuel() const {
    return user && user->isH2hFtue && !ftueManager->isPlayH2hMatchComplete();
}

bool UIDuelMainMenu::tutorialBoostsOn() const {
    const auto& boosts = fishingGameManager->Boosts();
    return boosts.contains(BoostType::weight) && boosts.contains(BoostType::chance);
}

void UIDuelMainMenu::refreshUpgradeState() {
    if (!targetUserLure) return;
    // The boost prompt takes precedence over the upgrade check but is raised only once. Later
    // refreshes go on to the ready events even if the boosts are still not chosen.
    if (isTutorialBotDuel() && !boostFtueInvoked && !tutorialBoostsOn()) {
        boostFtueInvoked = true;
        stateEvents.onBoostsFtue();
        return;
    }
    const auto tutorial = ftueManager.get();
    // Null when the lure has no further level, which leads to the plain ready view.
    const auto next =
        targetUserLure->lureUpgradeConfig ? targetUserLure->lureUpgradeConfig->nextLevelLureUpgradeConfig : nullptr;
    const auto fish = fishService->getFish(targetUserLure->fishId);
    // A generic lure is not offered for upgrade, nor is any lure while the duel tutorial is
    // unfinished.
    if (!next || !fish || fish->rarity == RarityType::generic || (tutorial->isH2hFtue() && !tutorial->isFTUEComplete()))
        return stateEvents.onReady();
    // If the next level needs 10 instances, 9 give the plain ready view and 10 offer the upgrade.
    if (targetUserLure->instances < next->instances) return stateEvents.onReady();
    stateEvents.onReadyUpgradeable();
    // The offer depends on instances alone. The coin cost is displayed here without being compared
    // with what the user has.
    if (upgradeCostLabel)
        upgradeCostLabel->setText(
            fmt::format("{} {}", UISpriteManager::getSpriteFormatString("currencyCoinsColor"),
                        formatNumber(fishService->getLureUpgradeCoinCost(fish->id, next->level), "N0")));
}

// The boosts

void UIDuelMainMenu::ShowH2HBoostReminder() const {
    if (boostsBox) boostsBox->ShowH2HBoostReminderTooltip();
}

void UIDuelMainMenu::HideH2HBoostReminder() const {
    if (boostsBox) boostsBox->HideH2HBoostReminderTooltip();
}

void UIDuelMainMenu::HandleBoostButton(const Handle<BoostTypeButtonController>& button) {
    if (!button) return;
    const auto game = fishingGameManager.get();
    if (!isTutorialBotDuel()) return game->ToggleBoost(button->Boost());
    // In the tutorial a boost can be switched on but not off again, so pressing the same button
    // twice does nothing more.
    if (game->Boosts().contains(button->Boost())) return;
    game->ToggleBoost(button->Boost());
    const auto tutorial = ftueManager.get();
    // With only one of the two boosts on, the step is recorded and the client does not yet report
    // ready.
    if (!tutorialBoostsOn()) return tutorial->sendAnalyticsForFTUEStep("boost_1_selected");
    tutorial->sendAnalyticsForFTUEStep("boost_2_selected");
    h2hService->sendClientReadyAction().done();
    // With both boosts on, the refresh passes the tutorial prompt and reaches a ready event.
    refreshUpgradeState();
    if (readyStateUIController) readyStateUIController->refreshFtueState(true);
}

Task<> UIDuelMainMenu::goToBoostsStore() {
    co_await navigation().gotoStore(StoreSection::BOOSTS, false);
}

void UIDuelMainMenu::onFtueBoostInstructionPressed() const {
    ftueManager->sendAnalyticsForFTUEStep("boost_instructions_1v1");
}

// The other buttons

void UIDuelMainMenu::onUpgrade() const {
    // The id is that of the lure in use, which can differ from the selected fish. Without a lure
    // the press does nothing.
    if (targetUserLure) navigation().upgradeLure(targetUserLure->fishId, false).done();
}

void UIDuelMainMenu::onRelease() const {
    fishingGameManager->releaseFish();
}

void UIDuelMainMenu::onForfeitPress() const {
    // This only announces the wish to forfeit. The screen itself neither ends the match nor
    // closes.
    eventBus().Publish(ForfeitGameEvent{});
}

} // namespace tidelark
