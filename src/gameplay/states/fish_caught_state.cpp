/*
 * Asks the server to keep a landed fish and opens the catch's card when the answer is in. Entry
 * sends the request and starts a cancellable wait; the answer sets a flag that this wait watches.
 * Subclasses use the same flag and can cancel the wait to keep the card away. Exit cancels it,
 * hides the card and resets the flags for the next catch.
 */
#include "gameplay/states/fish_caught_state.h"

#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "gameplay/game_screens.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/fishing/fish_service_api.h"

namespace tidelark {
namespace {

constexpr float poorConnectionDelay = 3;

// Completes at most one step per catch. Outside the duel tutorial, the catch that finishes the
// first step cannot also finish the weight step; that needs a later catch.
void advanceTutorial(FTUEManager& tutorial) {
    const bool running = !tutorial.isFTUEComplete();
    if (tutorial.isH2hFtue()) {
        if (!running || tutorial.isCatchFishTutorialH2hComplete()) return;
        tutorial.setCatchFishTutorialH2hComplete();
        tutorial.doH2hGiftStep().done();
    } else if (running && !tutorial.isCatchFishTutorialComplete()) {
        tutorial.setCatchFishTutorialComplete();
    } else if (tutorial.isWeightBoostTutorialComplete() && !tutorial.isCastWithWeightTutorialComplete()) {
        tutorial.setCastWithWeightTutorialComplete();
    }
}

} // namespace

void FishCaughtState::OnEnterState() {
    GameState::OnEnterState();
    _isFishAtIdle = _keepFishCommandFinished = false;
    // Taken before the request, because its answer may complete the catch step and the snapshot
    // must show how things stood on entry.
    takeTutorialSnapshot();
    getService<FishServiceApi>()
        ->keepFish(useInstantCatch, _reelBonus)
        .then(this, &FishCaughtState::handleFishKept)
        .done();
    showUIWhenReady().done();
}

void FishCaughtState::OnExitState() {
    GameState::OnExitState();
    cancelShowUI();
    HideUI().done();
    // Dropped so that a later catch without a new controller goes straight on in showFTUEWin.
    h2HFtueController = {};
    _isFishAtIdle = _keepFishCommandFinished = false;
}

void FishCaughtState::takeTutorialSnapshot() {
    const auto tutorial = FTUEManager::instance();
    _isCatchFishFtueCompleteOnStart =
        !tutorial->isH2hFtue() || tutorial->isCatchFishTutorialH2hComplete() || tutorial->isFTUEComplete();
}

void FishCaughtState::handleFishKept() {
    _keepFishCommandFinished = true;
    advanceTutorial(*FTUEManager::instance());
}

Task<> FishCaughtState::showUIWhenReady() {
    if (isInvalid()) co_return;
    const CancellationToken token = _showUICancellationTokenSource.emplace().token();
    if (!_keepFishCommandFinished) gameScreens().showPoorConnection(poorConnectionDelay);

    // outcomeOf absorbs the cancellation, so the connection notice is removed on that path too.
    co_await outcomeOf(waitUntil(this, [this] { return _keepFishCommandFinished; }, token));
    gameScreens().hidePoorConnection();
    if (!token.isCancelled() && isValid()) ShowUI().done();
}

void FishCaughtState::cancelShowUI() {
    // The source is moved out before the cancel, so a second call finds nothing to do.
    if (const auto source = std::exchange(_showUICancellationTokenSource, {})) source->cancel();
}

Task<> FishCaughtState::ShowUI() {
    return _fishCaughtUI.showFor<FishCaughtState>(this);
}

Task<> FishCaughtState::HideUI() {
    return _fishCaughtUI.dismiss();
}

Task<> FishCaughtState::showFTUEWin() {
    // Only the tutorial's first catch has a win to show: a duel played before its gift was opened goes on.
    if (!h2HFtueController) co_return RaiseDoneEvent();
    // The win and its gift button take the place of the catch's card, which would cover them.
    HideUI().done();
    h2HFtueController->showFTUEWin();
    co_await delay(1);
    // If the state was destroyed during the delay, the exception stops the awaiting caller from
    // carrying on. This branch does not raise the end itself.
    if (!alive()) throw Cancelled();
}

} // namespace tidelark
