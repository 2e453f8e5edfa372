/*
 * Frames a landed fish by fitting the lens to its length, and keeps the composer on only until the
 * fish lies still. The state notice stores the caught state, and going live then picks a slow zoom
 * for a first catch or an instant cut for a change of fish. Both routines write the same lens and
 * composer, so the running one is stopped before the next starts. The jumbo camera leaves the lens
 * alone and only times its composer, chiefly from the state notice.
 */
#include "gameplay/cameras/fish_caught_cameras.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/data/client_assets.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/reel_state.h"

namespace tidelark {
namespace {

constexpr float defaultFishLength = 0.5f;
constexpr float lureSize = 0.05f;
constexpr float framingTightness = 0.7f;
constexpr float screenCentre = 0.5f;
constexpr float multiCatchScreenY = 0.4f;
/// Of the screen's width.
constexpr float centringTolerance = 0.01f;
// Bounds the wait for centring, so that a target that never reaches the middle cannot keep the
// composer on. The count starts at 1, which gives 89 waits at most.
constexpr int maxCentringFrames = 90;
constexpr float jumboSettlingSeconds = 0.5f;

/// From any other camera, it is a switch between the fish of a multi-hook catch.
bool isFirstCatch(const CameraChange& change) {
    // With no camera before it there is no fight to zoom in from, so the change is treated as a
    // switch.
    if (!change.from) return false;
    const std::string& name = change.from->node()->name;
    return name == "Biting" || name == "Reeling" || name == "FishGaveUp";
}

Task<> waitForRest(const Handle<ICaughtState>& caughtState) {
    // An empty handle counts as at rest; otherwise a camera without a stored state would wait for
    // ever.
    return waitUntil(noOwner, [caughtState] { return !caughtState || caughtState->GetIsFishAtIdle(); });
}

} // namespace

DESCRIBE(FishCaughtCamera, Component) {
    FIELDS(fishContainer, minimumFOV, maximumFOV, zoomTime, defaultCameraDistance);
}
DESCRIBE(FishCaughtJumboCamera, Component) {}

void FishCaughtCamera::onStart() {
    _vCam = getComponent<VirtualCamera>();
    _composer = getComponent<Composer>();
    _camera = Node::find("3DCamera")->getComponent<Camera>();
    _fovStart = _vCam->fieldOfView;
    // The template's height becomes the end point of the zoom, and the composer begins at
    // mid-screen.
    _verticalScreenOffset = std::exchange(_composer->screenY, screenCentre);
    _damping = {_composer->horizontalDamping, _composer->verticalDamping};

    GameStateManager::OnGameStateChanged.connect(this, &FishCaughtCamera::handleStateChanged);
    _vCam->onCameraLive.connect(this, &FishCaughtCamera::OnCameraLive);
    FishingGameManager::instance()->OnMultiCatchSwitch.connect(this, &FishCaughtCamera::OnMultiCatchSwitched);
}

void FishCaughtCamera::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    const bool landed = (is<BiteState>(fromState) || is<FishGaveUpState>(fromState)) && is<ICaughtState>(toState);
    // Other changes leave the handle alone, because zoomIn reads it only once its zoom has ended.
    if (landed || is<DuelFishCaughtState>(toState)) _caughtState = as<ICaughtState>(toState);
}

void FishCaughtCamera::OnCameraLive(const CameraChange& change) {
    if (change.to != _vCam) return;
    // A routine left from the last shot would go on writing the lens, or switch the composer off
    // during the new one.
    stopAllRoutines();
    isFirstCatch(change) ? zoomIn() : snapToFish();
}

void FishCaughtCamera::OnMultiCatchSwitched() {
    // At priority 0 nothing is aimed here; OnCameraLive does it when the camera is next used.
    if (_vCam->priority() == 0) return;
    stopAllRoutines();
    snapToFish();
}

float FishCaughtCamera::aimAtFish() {
    const Bounds bounds = FishModelHelper::getFishBounds(fishContainer);
    const auto lookAt = FishModelHelper::GetCameraLookAtFromFishTransform(fishContainer);
    _composer->enable();
    // A look-at node on the model wins over the centre of the bounds.
    _composer->trackedObjectOffset.z = lookAt ? lookAt->localPosition().z : bounds.center.z;

    const float length = bounds.size() == Vector3(0) ? defaultFishLength : bounds.size().z;
    // With the default distance, a length of 0.5 gives 2 * atan(0.55 / 1.1), about 53.1 degrees,
    // and the tightness narrows that to 37.2. A length of 0.05 comes to about 7.3 and is raised to
    // minimumFOV. The clamp needs minimumFOV to be no greater than maximumFOV.
    const float degrees = glm::degrees(2 * std::atan2(length + lureSize, defaultCameraDistance));
    return std::clamp(degrees * framingTightness, minimumFOV, maximumFOV);
}

void FishCaughtCamera::setDamping(Vector2 seconds) const {
    _composer->horizontalDamping = seconds.x;
    _composer->verticalDamping = seconds.y;
}

bool FishCaughtCamera::isTargetCentred() const {
    // Only x is tested, as the composer holds the fish away from mid-height on purpose. An x from
    // 0.49 to 0.51 passes.
    return std::abs(_camera->worldToViewport(_vCam->lookAt->position()).x - screenCentre) <= centringTolerance;
}

Routine FishCaughtCamera::zoomIn() {
    const float finalFOV = aimAtFish();
    // A snap that was stopped during its two frames leaves the damping at zero, so it is put back
    // here.
    setDamping(_damping);

    for (float elapsed = 0, t = 0; t < 1;) {
        elapsed += Time::deltaTime();
        // The last pass sets t to exactly 1, so the zoom ends on its final values. A zoomTime of
        // zero goes straight there without a division.
        t = elapsed < zoomTime ? elapsed / zoomTime : 1;
        _vCam->fieldOfView = std::lerp(_fovStart, finalFOV, t);
        _composer->screenY = std::lerp(screenCentre, _verticalScreenOffset, t);
        co_await nextFrame();
    }

    co_await waitForRest(_caughtState);
    for (int frame = 1; frame < maxCentringFrames && !isTargetCentred(); ++frame) co_await nextFrame();
    _composer->disable();
}

Routine FishCaughtCamera::snapToFish() {
    _vCam->fieldOfView = aimAtFish();
    _composer->screenY = multiCatchScreenY;
    // Without damping the composer jumps to the new fish instead of easing over to it. It gets two
    // frames for that before it is switched off.
    setDamping(Vector2(0));

    co_await waitFrames(2);
    setDamping(_damping);
    _composer->disable();
}

void FishCaughtJumboCamera::onStart() {
    _vCam = getComponent<VirtualCamera>();
    _composer = getComponent<Composer>();
    GameStateManager::OnGameStateChanged.connect(this, &FishCaughtJumboCamera::handleStateChanged);
    _vCam->onCameraLive.connect(this, &FishCaughtJumboCamera::OnCameraLive);
}

void FishCaughtJumboCamera::OnCameraLive(const CameraChange& change) {
    if (change.to == _vCam) _composer->setEnabled(isFirstCatch(change));
}

void FishCaughtJumboCamera::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    if (!is<ICaughtState>(toState)) return;
    // A change from one caught state to another does not start the follow again.
    if (!is<BiteState>(fromState) && !is<FishGaveUpState>(fromState) && !is<ReelState>(fromState)) return;
    const auto fishSize = FishingGameManager::instance()->fishSize;
    if (!fishSize || fishSize->size != FishSizeSO::Size::Jumbo) return;

    stopAllRoutines();
    followUntilSettled(as<ICaughtState>(toState));
}

// The handle is taken by value because the routine outlives the notice that passed it.
Routine FishCaughtJumboCamera::followUntilSettled(Handle<ICaughtState> caughtState) {
    _composer->enable();
    // The state is only entered after the notice of the change.
    co_await nextFrame();
    co_await waitForRest(caughtState);
    co_await realDelay(jumboSettlingSeconds);
    _composer->disable();
}

} // namespace tidelark
