/*
 * Plays the last part of a duel: a catch that the clock may interrupt, the two ways time can run
 * out, and the results. Each state finds the shared duel display and cast screen in the scene,
 * waits for the display to be set up, and then drives it through a detached coroutine. Such a
 * coroutine can outlive its state's turn, so after a wait it checks a cancellation token or the
 * state's validity before it goes on. The two time-up states hold the duel until the session
 * carries a match-complete event. The results state then clears away leftover screens and shows
 * the outcome.
 */
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "gameplay/scene/fishing_gameplay_controller.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

constexpr float timesUpTopHudSeconds = 10;
constexpr float pointedSequenceSeconds = 2;
constexpr float waitingForOpponentSeconds = 3.5f;

// True as soon as the session's received events hold one cast by the opponent, however long ago.
// It does not tell whether a fish is on the opponent's line at this moment.
bool opponentHasCast(const Ref<H2HMatchSession>& session) {
    if (!session) return false;
    return std::ranges::any_of(*session->receivedMatchEvents, [&](const Ref<MatchEvent>& event) {
        const auto cast = as<H2HPlayerCastEvent>(event);
        return cast && cast->userId == session->opponentUserId;
    });
}

/// Which of the match's two target fish this is: 0, 1, or -1 for neither.
int targetIndexOf(const Ref<H2HMatchSession>& session, const std::string& fishId) {
    if (!session || !session->selectedFishCompleteEvent) return -1;
    const auto& targets = session->selectedFishCompleteEvent->targetFishIds;
    // A list with fewer than two targets is searched as far as it goes. With targets {A, B}, B
    // gives 1 and C gives -1.
    for (int index = 0; index < std::min<int>(2, int(targets.size())); ++index)
        if (targets[index] == fishId) return index;
    return -1;
}

// Empty results are skipped, so positions in the returned list may differ from those in the input.
std::vector<std::string> fishIdsOf(const std::vector<Ref<CastResult>>& results) {
    std::vector<std::string> ids;
    for (const auto& result : results)
        if (result) ids.push_back(result->fishId);
    return ids;
}

/// Done at once for a display that is set up, or none. The ready state may still be opening it as the time runs out:
/// until its set-up it has no services, and the show that follows would undo a hide.
Task<> untilSetUp(const GameState& state, const Handle<DuelHud>& hud, const CancellationToken& token = {}) {
    const auto menu = screenOf(hud);
    if (!menu || menu->HasSetup()) return Task<>::resolved();
    return waitUntil(&state, [menu] { return !menu || menu->HasSetup(); }, token);
}

/// The display hands each sequence a callback and calls it when the sequence ends.
struct SequenceEnd {
    Promise<> ended;
    Action<> callback() const {
        // The callback holds its own copy of the promise, so it can still be called after the
        // waiting coroutine has returned. The pending check makes a second call do nothing.
        return {noOwner, [ended = ended] {
                    if (ended.isPending()) ended.resolve();
                }};
    }
};

} // namespace

// The catch of a duel

void DuelFishCaughtState::Load() {
    FishCaughtState::Load();
    _h2hService = getService<H2HServiceApi>();
    _uiCastController = screenOf(findComponent<CastView>(Include::Inactive));
}

void DuelFishCaughtState::OnEnterState() {
    matchSession = _h2hService->getCurrentMatchSession();
    castResult = FishingGameManager::instance()->GetCurrentCastResult();
    // Score and comparison are worked out before the base entry sends the keep request and before
    // the driver hears of this catch.
    points = castResult ? getService<FishServiceApi>()->getAdjustedPoints(castResult, GetReelBonus()) : 0;
    playPointedSequence = true;
    if (matchSession && castResult) {
        const auto scores = matchSession->getFishScores(matchSession->localUserId);
        // Without an earlier score for this fish the flag stays true. With a best of 120, a catch
        // of 150 sets it to true, while 120 or 100 sets it to false: an equal score is no
        // improvement.
        if (const int* best = findValue(scores, castResult->fishId)) playPointedSequence = *best < points;
    }

    FishCaughtState::OnEnterState();
    _timesUp = false;
    // Each entry gets a fresh source, because the one from an earlier entry was cancelled on exit.
    _cancelTimesUpCTS.emplace();
    _subscriptionTokenGameTimeTick =
        eventBus().Subscribe<GameTimeTick>(this, &DuelFishCaughtState::handleOnGameTimeTick);
    // The cast screen is loaded on demand and may not have existed at Load, so the search is
    // repeated. CastState leaves its screen up, so it has to be hidden here.
    if (!_uiCastController) _uiCastController = screenOf(findComponent<CastView>(Include::Inactive));
    if (_uiCastController) _uiCastController->HideAsync().done();

    if (matchSession)
        if (const auto driver = FishingGameManager::instance()->dualGameModeDriver())
            driver->handleFishCaught(matchSession, fishIdsOf(FishingGameManager::instance()->GetCastResults()));
    watchForTimesUp(_cancelTimesUpCTS->token()).done();
}

void DuelFishCaughtState::handleOnGameTimeTick(const GameTimeTick& tick) {
    const double seconds = tick.TimeRemaining.totalSeconds();
    // Runs on each tick under ten seconds, the last one included. With 9.5 seconds left the
    // display is reduced; with 10 it is not yet.
    if (seconds < timesUpTopHudSeconds && _uiDuelMainMenu) _uiDuelMainMenu->GotoTopHUDOnly();
    if (seconds > 0) return;
    // The exchange empties the stored token, so OnExitState does not pass the same subscription on
    // a second time.
    eventBus().Unsubscribe(std::exchange(_subscriptionTokenGameTimeTick, {}));
    _timesUp = true;
}

// Follows the catch from entry until the time runs out or the state is left. Every wait goes
// through outcomeOf with the same token, and the cancel in OnExitState ends the coroutine at
// whichever wait it has reached.
Task<> DuelFishCaughtState::watchForTimesUp(CancellationToken token) {
    // The field stays empty until the display is set up, so ticks that arrive earlier leave the
    // display alone.
    _uiDuelMainMenu = {};
    const auto menu = findComponent<DuelHud>(Include::Inactive);
    if (co_await outcomeOf(untilSetUp(*this, menu, token))) co_return;
    _uiDuelMainMenu = menu;
    if (_uiDuelMainMenu) screenOf(_uiDuelMainMenu)->HideAsync().done();

    // Leaving the state first, as a player who goes on from the catch does, ends the watch quietly.
    if (co_await outcomeOf(waitUntil(this, [this] { return _timesUp; }, token))) co_return;
    // If the server has not answered yet, this stops the catch's card from opening over the end
    // sequence. A card already shown stays.
    cancelShowUI();
    // Runs beside the sequence, since the server's answer may come before, during or after it.
    showKeptCoins(token).done();

    if (_uiDuelMainMenu) {
        SequenceEnd end;
        // A catch that did not beat the earlier score counts as no target, so it gets the sequence
        // without points, as does a fish that is neither target.
        const int target = playPointedSequence ? targetIndexOf(matchSession, castResult->fishId) : -1;
        if (target == 0) _uiDuelMainMenu->GotoTimesUpAfterCatchFish1(float(points), end.callback());
        else if (target == 1) _uiDuelMainMenu->GotoTimesUpAfterCatchFish2(float(points), end.callback());
        else _uiDuelMainMenu->GotoTimesUpNoPoints(end.callback());
        if (co_await outcomeOf(withCancellation(end.ended, token))) co_return;
    }
    // The sequence and the fish's own animation end independently; the state may end only after
    // both.
    if (co_await outcomeOf(waitUntil(this, [this] { return GetIsFishAtIdle(); }, token))) co_return;
    if (playPointedSequence && co_await outcomeOf(delay(pointedSequenceSeconds, token))) co_return;
    RaiseDoneEvent();
}

Task<> DuelFishCaughtState::showKeptCoins(CancellationToken token) {
    // The end of the duel takes the catch away, most often before its continue has flown the coins to the header.
    if (co_await outcomeOf(waitUntil(this, [this] { return _keepFishCommandFinished; }, token))) co_return;
    gameScreens().refreshHeaderCurrency();
}

void DuelFishCaughtState::OnExitState() {
    FishCaughtState::OnExitState();
    // Cancelling releases both watchForTimesUp and showKeptCoins, which share this token.
    if (_cancelTimesUpCTS && !_cancelTimesUpCTS->isCancelled()) _cancelTimesUpCTS->cancel();
    // The bus may already be gone when the state is left, so it is checked before it is used.
    // After the time has run out the token is empty here.
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(std::exchange(_subscriptionTokenGameTimeTick, {}));
}

// The end of the time with no fish on the line

void DuelTimeUpState::Load() {
    _h2hService = getService<H2HServiceApi>();
}

bool DuelTimeUpState::IsOpponentCatching() const {
    return opponentHasCast(_h2hService->getCurrentMatchSession());
}

void DuelTimeUpState::OnEnterState() {
    GameState::OnEnterState();
    present().done();
}

Task<> DuelTimeUpState::present() {
    _uiCastController = screenOf(findComponent<CastView>(Include::Inactive));
    if (_uiCastController) _uiCastController->HideAsync().done();
    _uiDuelMainMenu = {};
    const auto menu = findComponent<DuelHud>(Include::Inactive);
    // The state can be left while the display is still being set up, hence the check before
    // anything is played.
    co_await untilSetUp(*this, menu);
    if (isInvalid()) co_return;
    _uiDuelMainMenu = menu;
    if (_uiDuelMainMenu) {
        // The sequence is started and not awaited, so the delay below counts from its start, not
        // its end.
        _uiDuelMainMenu->GotoTimesUpNoFishing().done();
        co_await delay(waitingForOpponentSeconds);
        if (isInvalid()) co_return;
        // Asked only after the delay, so a cast by the opponent that arrives in the meantime still
        // counts.
        if (IsOpponentCatching() && _uiDuelMainMenu) _uiDuelMainMenu->GotoTimesUpWaitingForOpponentState();
    }
    co_await waitUntil(this, [this] {
        // The session is fetched anew at each check, so a replaced or briefly absent session is
        // handled.
        const auto session = _h2hService->getCurrentMatchSession();
        return session && session->matchCompleteEvent();
    });
    if (isValid()) RaiseDoneEvent();
}

void DuelTimeUpState::OnExitState() {
    GameState::OnExitState();
    if (_uiDuelMainMenu) screenOf(_uiDuelMainMenu)->HideAsync().done();
}

// The end of the time with a fish on the line

void DuelFishingTimeUpState::Load() {
    FishCaughtState::Load();
    _h2hService = getService<H2HServiceApi>();
}

bool DuelFishingTimeUpState::IsOpponentCatching() const {
    return opponentHasCast(_h2hService->getCurrentMatchSession());
}

// Leaves out the catch's base entry, which would send a keep request of its own and show the card
// at once. The idle and keep flags therefore start from their defaults or from the reset in the
// base exit.
void DuelFishingTimeUpState::OnEnterState() {
    const auto tutorial = FTUEManager::instance();
    // The same value as takeTutorialSnapshot gives: false only while the duel tutorial is
    // unfinished and its catch step is still open.
    _isCatchFishFtueCompleteOnStart =
        tutorial->isH2hFtue() && !tutorial->isCatchFishTutorialH2hComplete() ? tutorial->isFTUEComplete() : true;
    finishCatch().done();
}

// Keeps the fish and reports it first, then plays the time-up sequence, then shows the card, and
// last waits for the match to complete. The keep request runs alongside; only the card waits for
// its answer.
Task<> DuelFishingTimeUpState::finishCatch() {
    _uiDuelMainMenu = {};
    _uiCastController = screenOf(findComponent<CastView>(Include::Inactive));
    const auto fishService = getService<FishServiceApi>();
    // Passes false where the base entry passes useInstantCatch. The answer is handled here and not
    // by handleFishKept, so this path does not advance the tutorial.
    fishService->keepFish(false, GetReelBonus())
        .then(this,
              [this] {
                  _keepFishCommandFinished = true;
                  gameScreens().refreshHeaderCurrency();
              })
        .done();
    const auto game = FishingGameManager::instance();
    const auto castResult = game->GetCurrentCastResult();
    if (_uiCastController) _uiCastController->HideAsync().done();
    const int points = castResult ? fishService->getAdjustedPoints(castResult, GetReelBonus()) : 0;

    const auto session = _h2hService->getCurrentMatchSession();
    if (session)
        if (const auto driver = game->dualGameModeDriver())
            driver->handleFishCaught(session, fishIdsOf(game->GetCastResults()));

    const auto menu = findComponent<DuelHud>(Include::Inactive);
    co_await untilSetUp(*this, menu);
    if (isInvalid()) co_return;
    _uiDuelMainMenu = menu;
    if (_uiDuelMainMenu && castResult) {
        SequenceEnd end;
        const auto scores = session ? session->getFishScores(session->localUserId) : OrderedMap<std::string, int>();
        const int* best = findValue(scores, castResult->fishId);
        const int target = targetIndexOf(session, castResult->fishId);
        // The bonus sequences need a target fish and a score above the stored best. With a best of
        // 100, a catch of 130 on the second target plays the second one with 130; a stored best of
        // 130 would play the one without a bonus.
        if ((best && *best >= points) || target < 0) _uiDuelMainMenu->GotoTimesUpNoBonusFish(end.callback());
        else if (target == 0) _uiDuelMainMenu->GotoTimesUpPlayerBonusFish1(float(points), end.callback());
        else _uiDuelMainMenu->GotoTimesUpPlayerBonusFish2(float(points), end.callback());
        co_await end.ended;
        if (isInvalid()) co_return;
        screenOf(_uiDuelMainMenu)->HideAsync().done();
    }

    co_await waitUntil(this, [this] { return GetIsFishAtIdle(); });
    // Loaded here and not left to ShowUI, because the screen itself is needed below to wait for
    // its dismissal.
    const auto screen = co_await _fishCaughtUI.load();
    if (isInvalid()) co_return;
    screen->SetState(this);
    // Returns once the server has answered and the card has been started, without waiting for the
    // card to finish opening.
    co_await showUIWhenReady();
    if (isInvalid()) co_return;
    co_await screen->dismissAfterStatsShown();
    co_await waitUntil(this, [this] {
        const auto current = _h2hService->getCurrentMatchSession();
        return current && current->matchCompleteEvent();
    });
    if (isValid()) RaiseDoneEvent();
}

void DuelFishingTimeUpState::OnExitState() {
    FishCaughtState::OnExitState();
    if (_uiDuelMainMenu) screenOf(_uiDuelMainMenu)->HideAsync().done();
}

// The results

void DuelMatchResultsState::Load() {
    gameplayController = findComponent<FishingGameplayController>(Include::Inactive);
    user = loggedInUser();
}

Task<> DuelMatchResultsState::OnEnterStateAsync() {
    co_await GameState::OnEnterStateAsync();
    gameScreens().closeScreensOverResults(*this).done();
    // A duel given up or ended during a cast or a bite comes here with the cast screen still up, and it would outlive
    // the duel: over the lake it stands in for a page, so nothing brings the menu back when the last page closes.
    if (const auto cast = screenOf(findComponent<CastView>(Include::Inactive)); cast && cast->IsShowing)
        cast->DismissAsync().done();
    const auto hud = findComponent<DuelHud>(Include::Inactive);
    // Not awaited, so a display still being opened does not hold up the results.
    untilSetUp(*this, hud)
        .then(this,
              [hud] {
                  if (hud) screenOf(hud)->HideAsync().done();
              })
        .done();

    const auto tutorial = FTUEManager::instance();
    if (tutorial->isH2hFtue() && !tutorial->isFTUEComplete() &&
        tutorial->currentH2hTutorialStep <= FTUEManager::H2HStep::PLAY_H2H)
        tutorial->setPlayH2hMatchComplete();

    if (!gameplayController) gameplayController = findComponent<FishingGameplayController>(Include::Inactive);
    // Paired with RodEnterStageLeft in OnExitState, which brings the rod back for the play that
    // follows.
    if (gameplayController) gameplayController->RodExitStageLeft();
    // The handle is kept because OnExitState dismisses the screen through it.
    duelMatchResults = co_await gameScreens().showDuelResults(this);
}

void DuelMatchResultsState::OnExitState() {
    GameState::OnExitState();
    if (gameplayController) gameplayController->RodEnterStageLeft();
    if (duelMatchResults) duelMatchResults->DismissAsync().done();
    if (starRoadModal) starRoadModal->DismissAsync().done();
}

void DuelMatchResultsState::onViewStarRoad() {
    openStarRoad().done();
}

// Opens over the results without ending the state. The handle lets OnExitState close this screen
// too if it is still held.
Task<> DuelMatchResultsState::openStarRoad() {
    starRoadModal = co_await gameScreens().showStarRoad();
}

} // namespace tidelark
