/*
 * Arms a state on entry and disarms it on exit or cancellation, so that one arming raises the done
 * event at most once.
 */
#include "gameplay/states/game_state.h"

namespace tidelark {

void GameState::Setup() {
    if (_loadCalled) return;
    internal_load();
    Load();
    _loadCalled = true;
}

void GameState::RaiseDoneEvent() {
    // The flag is cleared before listeners run, so a listener that enters this state again arms it
    // afresh.
    if (std::exchange(_raiseDoneAllowed, false)) doneEvent(this);
}

Task<> GameState::OnEnterStateAsync() {
    arm();
    co_return;
}

void GameState::OnExitState() {
    replay = false;
    disable();
    _raiseDoneAllowed = false;
}

void GameState::OnCancelState() {
    cancelled = true;
    _raiseDoneAllowed = false;
}

void GameState::arm() {
    _raiseDoneAllowed = true;
    Setup();
    enable();
    cancelled = false;
}

} // namespace tidelark
