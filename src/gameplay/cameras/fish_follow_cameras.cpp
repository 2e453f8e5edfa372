/*
 * Moves the look-at target of a virtual camera onto the fish in each update while the game state
 * calls for it. The biting and reeling cameras share all their logic and differ only in the state
 * that starts them. Being enabled decides whether onUpdate runs, and updateFromFish whether it
 * moves the target. The gave-up camera is separate and follows during its own state alone.
 */
#include "gameplay/cameras/fish_follow_cameras.h"

#include "engine/async/waits.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/describe/describe.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/fish_caught_state.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/states/reel_state.h"

namespace tidelark {

DESCRIBE(FishFollowCamera, Component) {
    FIELD(FishTransform);
}
DESCRIBE(BitingCamera, FishFollowCamera) {}
DESCRIBE(ReelingCamera, FishFollowCamera) {}

DESCRIBE(FishGaveUpCamera, Component) {
    FIELD(fishTransform);
}

void FishFollowCamera::onStart() {
    GameStateManager::OnGameStateChanged.connect(this, &FishFollowCamera::handleStateChanged);
    // The notice must still arrive while the component is disabled, since it is what enables it
    // again.
    disable();
}

void FishFollowCamera::onUpdate() {
    if (updateFromFish) getComponent<VirtualCamera>()->lookAt->setPosition(FishTransform->position());
}

// A state that matches no branch changes nothing, so a camera goes on following through the states
// in between.
void FishFollowCamera::handleStateChanged(const Handle<GameState>&, const Handle<GameState>& toState) {
    if (startsFollowing(toState)) {
        stopAllRoutines();
        updateFromFish = true;
        enable();
    } else if (is<FishCaughtState>(toState)) {
        skipFrame();
    } else if (is<ReadyState>(toState)) {
        disable();
    }
}

/// A caught fish takes a frame to settle on the lure.
Routine FishFollowCamera::skipFrame() {
    updateFromFish = false;
    co_await nextFrame();
    updateFromFish = true;
}

bool BitingCamera::startsFollowing(const Handle<GameState>& state) const {
    return is<BiteState>(state);
}

bool ReelingCamera::startsFollowing(const Handle<GameState>& state) const {
    return is<ReelState>(state);
}

void FishGaveUpCamera::onStart() {
    // The target is looked up once, so a look-at assigned to the camera later is not picked up.
    _lookTarget = getComponent<VirtualCamera>()->lookAt;
    GameStateManager::OnGameStateChanged.connect(this, [this](const Handle<GameState>&, const Handle<GameState>& to) {
        _updateLookAt = is<FishGaveUpState>(to);
    });
}

void FishGaveUpCamera::onUpdate() {
    if (_updateLookAt) _lookTarget->setPosition(fishTransform->position());
}

} // namespace tidelark
