/*
 * Waits for the fish to bite, then gives the player limited time before the fish escapes. Every
 * ending goes through the done event, and the flags tell which one it was. A sonar re-cast
 * suspends this: bites are ignored until the cast result arrives, which shows the screen again and
 * restarts the time in full.
 */
#include "gameplay/states/bite_state.h"

#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/tutorial/ftue_manager.h"

namespace tidelark {

void BiteState::OnEnterState() {
    GameState::OnEnterState();
    if (!_castState) _castState = findComponent<CastState>();
    // Flags left from an earlier bite would be taken for the outcome of this one.
    fishEscaped = instantCatch = abort = false;

    const auto game = FishingGameManager::instance();
    game->fishHealth = 1;
    // A fish that is already biting may give no further notice, so it is handled at once.
    if (game->fishState == FishBehaviour::FishState::biting) HandleOnFishStateChange(game->fishState);
    else game->OnFishStateChange.connect(this, &BiteState::HandleOnFishStateChange);
}

void BiteState::OnExitState() {
    GameState::OnExitState();
    const auto game = FishingGameManager::instance();
    // Also drops a re-cast still waiting for its result, which could otherwise start the timer
    // after the state has ended.
    game->OnCastResult.disconnect(this);
    game->OnFishStateChange.disconnect(this);
    _fishGotAwayDelayedCall.kill();
    HideUI().done();
    _castState->HideUI().done();
}

// As in the other endings, the flag is set first so that listeners to the done event can read it.
void BiteState::InstantCatch() {
    instantCatch = true;
    RaiseDoneEvent();
}

void BiteState::FishEscaped() {
    fishEscaped = true;
    RaiseDoneEvent();
}

void BiteState::Abort() {
    abort = true;
    RaiseDoneEvent();
}

void BiteState::HideBoosts() const {
    _castState->HideBoosts();
}

void BiteState::HandleOnFishStateChange(FishBehaviour::FishState fishState) {
    if (fishState != FishBehaviour::FishState::biting || _recast.connected()) return;
    ShowUI().done();
    // Until the tutorial is complete, a bite starts no timer.
    if (FTUEManager::instance()->isFTUEComplete()) startFishEscapedTimer();
}

void BiteState::startFishEscapedTimer() {
    _fishGotAwayDelayedCall.kill();
    _fishGotAwayDelayedCall = realDelayedCall(this, _biteGetAwaySeconds, &BiteState::FishEscaped);
}

void BiteState::StopFishEscapedTimer() {
    HideUI().done();
    _fishGotAwayDelayedCall.kill();
    _recast = FishingGameManager::instance()->OnCastResult.connectOnce(this, &BiteState::HandleCastResult);
}

void BiteState::HandleCastResult() {
    ShowUI().done();
    startFishEscapedTimer();
}

Task<> BiteState::ShowUI() {
    return _biteStateUI.showFor<BiteState>(this);
}

Task<> BiteState::HideUI() {
    return _biteStateUI.dismiss();
}

} // namespace tidelark
