/*
 * Shows the reel screen on entry and dismisses it on exit; a broken line ends the state with a
 * flag that the next entry clears.
 */
#include "gameplay/states/reel_state.h"

namespace tidelark {

void ReelState::OnEnterState() {
    GameState::OnEnterState();
    lineBroke = false;
    ShowUI().done();
}

void ReelState::OnExitState() {
    GameState::OnExitState();
    HideUI().done();
}

void ReelState::BreakLine() {
    // Set first, so that listeners to the done event can tell a break from a catch.
    lineBroke = true;
    RaiseDoneEvent();
}

float ReelState::GetCatchTimeLeft() const {
    const auto screen = _reelStateUI.get();
    return screen ? screen->GetCatchTimeRemaining() : 0;
}

Task<> ReelState::ShowUI() {
    return _reelStateUI.showFor<ReelState>(this);
}

Task<> ReelState::HideUI() {
    return _reelStateUI.dismiss();
}

} // namespace tidelark
