/*
 * Turns a press of the cast button into a cast at the lake, a duel or the duel guide, and chooses
 * which tutorial hints the resting screen shows. A press starts a timed wind-up with the menus
 * shielded; its last step checks that the state is still current before anything is cast. Hints
 * are worked out again after each showing and whenever the game, the tutorial or the lure school
 * reports a change. The screen outlives its states, so callbacks that arrive late compare
 * _readyState with the current state first.
 */
#include "screens/fishing/ready/ui_ready_controller.h"

#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/display/display_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/navigation.h"
#include "screens/fishing/cast_request.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/cameras/stacked_camera_data.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UIReadyController, UISimpleSceneController) {
    FIELDS(onDuelTutorialShowState, onFTUEShowState, onLureSchoolCastLocked, onScreenResolutionChanged, onH2H);
    FIELDS(onMainMenu, _onWindUp, _camera, _shieldLift, _modes);
    METHODS(OnCastButtonDown, OnCastButtonUp, onButtonModeStateChange, onShowFreeCastLockedInfo);
    NEEDS(displayManager, fishService, fishingGameManager, ftueManager, guidedStepsManager, lureSchoolService,
          uiSceneManager);
}

namespace {

// Counted from the press. The cast itself comes later in the same sequence, at
// CAST_BUTTON_HELD_AUTO_DELAY_SECS.
constexpr float releaseSeconds = 1.1f;
constexpr int duelsWithHint = 3;

bool needsDuelHint(const FishingGameManager& game) {
    if (!game.isInDuelMode()) return false;
    const auto record = loggedInUser()->h2hUserData;
    // The limit itself is included: 2 wins and 1 loss still get the hint, 2 wins and 2 losses
    // don't.
    return record->wins + record->losses <= duelsWithHint;
}

/// The tutorial's duel starts only once both boosts are on: until then its clock stands still, and the boosts' own
/// guide is the one that speaks.
bool tutorialDuelAwaitsBoosts(const FishingGameManager& game, const FTUEManager& tutorial) {
    if (!game.isInDuelMode() || tutorial.isFTUEComplete() || tutorial.isPlayH2hMatchComplete()) return false;
    const auto& boosts = game.Boosts();
    return !boosts.contains(BoostType::weight) || !boosts.contains(BoostType::chance);
}

// The classic tutorial asks for two casts: the one for the first catch, and one between the step
// that explains the weight boost and the step that uses it. Outside these the button isn't pointed
// at.
bool classicTutorialWantsCast(const FTUEManager& tutorial) {
    return !tutorial.isCatchFishTutorialComplete() ||
           (tutorial.isWeightBoostTutorialComplete() && !tutorial.isCastWithWeightTutorialComplete());
}

} // namespace

void UIReadyController::onCreate() {
    UISimpleSceneController::onCreate();
    // Connected once, at creation, and not dropped on dismissal like the buses. OnReadyToCast can
    // therefore run while the screen is hidden, which is why it asks IsShowing.
    if (const auto game = fishingGameManager.get())
        game->OnReadyToCast.connect(this, &UIReadyController::OnReadyToCast);
    if (const auto display = displayManager.get())
        display->OnDisplayResolutionSet.connect(this, [this] { onScreenResolutionChanged(); });
}

void UIReadyController::SetState(const Handle<GameState>& readyState) {
    // A wind-up begun under the old state must not go on to cast in the new one.
    endWindUp();
    _readyState = readyState;
}

Task<> UIReadyController::SetupAsync(Ref<ISetupData> setupData) {
    // Setup can run again without a dismissal between, and each event should still be heard once.
    unsubscribe();
    eventBus().Subscribe<FTUECompleteEvent>(this, [this] { refreshFtueState(false); });
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, &UIReadyController::OnReadyToCast);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIReadyController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (!isInvalid()) refreshFtueState(false);
}

Task<> UIReadyController::DismissAsync() {
    unsubscribe();
    co_await UISimpleSceneController::DismissAsync();
}

void UIReadyController::unsubscribe() {
    // At shutdown the buses may be gone before the screen is.
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

// The welcome covers the cast button, so the hint waits for it: a hand should not point through a dialog.
void UIReadyController::showCastHint() const {
    const auto ready = as<ReadyState>(_readyState);
    if (!ready || !ready->isWelcoming()) onFTUEShowState();
}

bool UIReadyController::isReadyStateCurrent() const {
    return _readyState && _readyState == GameStateManager::currentGameState();
}

void UIReadyController::OnCastButtonDown() {
    const auto game = fishingGameManager.get();
    // A second press during the wind-up is ignored, so one sequence runs at a time.
    if (!game || _releaseDelay.isActive()) return;
    game->RaiseOnCastStart();
    shieldMenus(true);
    _onWindUp();

    const auto release = [this, game] {
        // The state may have been left since the press, and then no release is announced.
        if (isReadyStateCurrent()) game->RaiseOnCastRelease();
    };
    const auto cast = [this, game] {
        // Comes before every check, so the shield is lifted even when the cast is called off.
        endWindUp();
        if (!isReadyStateCurrent()) return;
        // Only a duel is stopped by a screen that opened during the wind-up. The failure is
        // announced, since the cast's start already was.
        if (startsADuel() && coveredSincePress()) return game->RaiseOnCastFailed();
        OnCastButtonTap();
    };
    // Noted at the press, so that coveredSincePress can tell a screen that opened later from one
    // that was already there.
    _screensAtPress = uiSceneManager ? uiSceneManager->sceneHistory() : std::vector<UISceneManager::Screen>();
    _releaseDelay = Sequence(this)
                        .insertCallback(releaseSeconds, this, release)
                        .insertCallback(CAST_BUTTON_HELD_AUTO_DELAY_SECS, this, cast);
}

// The shield keeps touches from opening a screen over the lake during the wind-up, but the game opens some by itself,
// such as a prompt or the messages of the day. A duel started beneath one would have its matchup there without the
// focus, and the navigation bar left up over it; a cast at the lake goes on beneath it.
bool UIReadyController::coveredSincePress() const {
    if (UISceneManager::instanceInvalid()) return false;
    const auto top = uiSceneManager->lastSceneInHistory();
    return top && top->IsShowing && !contains(_screensAtPress, top);
}

// Stops the timer and lifts the shield together, because a shield left without its timer would
// never come off. It does no harm when no wind-up is running.
void UIReadyController::endWindUp() {
    _releaseDelay.kill();
    shieldMenus(false);
}

void UIReadyController::shieldMenus(bool shielded) {
    // Acts only on a change, because the lift is added to the depth and taken off again. From a
    // depth of 10 and a lift of 5, shielding twice gives 15 and lifting once gives 10; without
    // this test the depth would drift.
    if (std::exchange(_shielding, shielded) == shielded) return;
    _camera->stackSettings.stackDepth += shielded ? _shieldLift : -_shieldLift;
    if (_camera->isActiveAndEnabled()) _camera->refresh();
    if (_modes) _modes->setTouchable(!shielded);
}

// Inside a duel a press is one of that duel's casts. At the lake it opens a duel only with the
// button in a mode other than 0 and the tutorial finished.
bool UIReadyController::startsADuel() const {
    return !fishingGameManager->isInDuelMode() && currentButtonModeState != 0 && ftueManager->isFTUEComplete();
}

void UIReadyController::OnCastButtonTap() {
    if (!startsADuel()) freeCast().done();
    else if (guidedStepsManager->h2hGuideComplete()) navigation().gotoDuel().done();
    else SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_FTUE_1v1").done();
}

// The order counts: boosts are refreshed before sendCast reads them, and the last cast's results
// are cleared before the new ones can arrive. The state may have changed by the time the server
// answers.
Task<> UIReadyController::freeCast() {
    const auto game = fishingGameManager.get();
    if (!_readyState || !game || !loggedInUser()) co_return;
    // Not awaited, so the request goes out while the screen is still hiding.
    _readyState->HideUI().done();
    endWindUp();
    game->RefreshPreCastAvailableBoosts();
    game->RaiseOnCastButton();
    game->ResetCastResults();

    // Held to the end of the function, so it is let go on every way out, a rejection included.
    const InputLock lock(CAST_LOCK, BusyIndicator::Allowed);
    const Error error = co_await outcomeOf(sendCast(*game, *fishService));
    // Comes before the error is looked at, so a screen that has gone leaves both outcomes alone.
    if (!alive()) co_return;
    if (error) co_return abandonCast(error);

    // Reached only for an accepted cast, so a rejected one doesn't move the tutorial on.
    ftueManager->onCastComplete();
    game->LockInCastResults();
    game->SetCastResult(firstCastResult());
}

void UIReadyController::onShowFreeCastLockedInfo() const {
    UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::HeadToHead);
}

void UIReadyController::OnReadyToCast() const {
    // The hints below are raised even while hidden; only the mode event needs the screen to be up.
    if (IsShowing) raiseModeEvent();

    const auto tutorial = ftueManager.get();
    if (!loggedInUser()->isH2hFtue) {
        if (classicTutorialWantsCast(*tutorial)) showCastHint();
        if (needsDuelHint(*fishingGameManager)) onDuelTutorialShowState();
    } else if (!tutorial->isCatchFishTutorialH2hComplete()) {
        showCastHint();
    } else if (!fishingGameManager->isInDuelMode() && !tutorial->isFTUEComplete()) {
        onLureSchoolCastLocked();
    }
}

void UIReadyController::raiseModeEvent() const {
    // Asked first, so a lock on duels doesn't matter once one is being played.
    if (fishingGameManager->isInDuelMode()) onH2H();
    else if (lureSchoolService->isLocked(LureSchoolUnlock::HeadToHead)) onLureSchoolCastLocked();
    else onMainMenu();
}

void UIReadyController::refreshFtueState(bool h2hBoostFtueComplete) {
    if (loggedInUser()->isH2hFtue) refreshDuelTutorial(h2hBoostFtueComplete);
    else refreshClassicTutorial();
}

void UIReadyController::refreshDuelTutorial(bool h2hBoostFtueComplete) const {
    const auto tutorial = ftueManager.get();
    const bool running = !tutorial->isFTUEComplete();
    // The first match wins. After the catch step, a tutorial duel still short of a boost raises
    // nothing; with both boosts on, a player with few duels gets the duel hint. At the lake the
    // screen is hidden while the tutorial runs, unless that same hint is due.
    if (!tutorial->isCatchFishTutorialH2hComplete() ||
        (fishingGameManager->isInDuelMode() && h2hBoostFtueComplete && running))
        showCastHint();
    else if (tutorialDuelAwaitsBoosts(*fishingGameManager, *tutorial)) return;
    else if (needsDuelHint(*fishingGameManager)) onDuelTutorialShowState();
    else if (running) hideForTheTutorial();
}

void UIReadyController::hideForTheTutorial() const {
    // The screen outlives its state: a refresh from outside the rest leaves the state that is current alone.
    if (!isReadyStateCurrent()) return;
    // ReadyState has its own way of hiding the screen; any other state hides its whole UI.
    if (const auto rest = as<ReadyState>(_readyState)) rest->hideReadyScreen();
    else _readyState->HideUI().done();
}

void UIReadyController::refreshClassicTutorial() const {
    const auto tutorial = ftueManager.get();
    if (classicTutorialWantsCast(*tutorial)) {
        // The steps between the two casts have put the button away.
        if (!IsShowing && isReadyStateCurrent()) _readyState->ShowUI().done();
        // Comes after the screen has been asked back, as the hint points at a button on it.
        showCastHint();
    } else if (!tutorial->isFtueFinishedStepComplete()) {
        // Between the casts it asks for and its last step, the tutorial has the lake to itself.
        hideForTheTutorial();
    } else if (needsDuelHint(*fishingGameManager)) {
        onDuelTutorialShowState();
    } else {
        // With the tutorial over, a screen that it had hidden is brought back, and the usual ready
        // handling picks the mode.
        if (!IsShowing && isReadyStateCurrent()) _readyState->ShowUI().done();
        OnReadyToCast();
    }
}

} // namespace tidelark
