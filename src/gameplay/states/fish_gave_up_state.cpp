/*
 * Looks the fish behaviour up once at load, inactive ones included, then connects to its
 * done-swimming signal on entry and disconnects on exit; the signal raises the done event.
 */
#include "gameplay/states/fish_gave_up_state.h"

#include "gameplay/fish/fish_behaviour.h"

namespace tidelark {

void FishGaveUpState::Load() {
    _fishBehavior = findComponent<FishBehaviour>(Include::Inactive);
}

void FishGaveUpState::OnEnterState() {
    GameState::OnEnterState();
    _fishBehavior->OnFishDoneSwimming.connect(this, &FishGaveUpState::OnFishDoneSwimming);
}

void FishGaveUpState::OnExitState() {
    if (_fishBehavior) _fishBehavior->OnFishDoneSwimming.disconnect(this);
    GameState::OnExitState();
}

} // namespace tidelark
