/*
 * Takes the fisherman, rod, lure, line and fish through a round of fishing. Game states and events
 * of the game manager set a rod state, and onUpdate reads it each frame to place the lure and the
 * line. CastReady is the common way back to rest, which stops the cast and resets the line, the
 * animation and the walk. The starting pose and the cast target carry over from step to step:
 * ResetCameraAndRod sets them, and the cast and the catch build on them.
 */
#include "gameplay/scene/fishing_gameplay_controller.h"

#include "core/startup/service_locator.h"
#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "engine/camera_rig/camera_rig.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/display/fps_manager.h"
#include "gameplay/display/performance_analytics.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "gameplay/line/fishing_line.h"
#include "gameplay/rod/rod_controller.h"
#include "gameplay/scene/rod_animation.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/states/set_hook_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "gameplay/water_plane.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(FishingGameplayController, Component) {
    FIELDS(_camera, fisherman, rodTransform, lureTransform, fish, fishingLine, rodController);
    FIELDS(reelingDistanceCurve, castDistance, lureCastYOffset, lineTensionModifierCast, lineTensionModifierOnHook);
    FIELDS(lineTensionModifierCatch, minReelAnimationSpeed, maxReelAnimationSpeed, castMoveForwardDist);
    FIELDS(OnReady, OnCasting, OnCastHit, OnBiting, OnReeling, OnFishGaveUp, OnFishOutOfWater, OnReframeFishCamera);
    FIELDS(OnFishCaughtSmall, OnFishCaughtMedium, OnFishCaughtLarge, OnFishCaughtJumbo);
    METHODS(CastLure, Hooked);
}

void FishingGameplayController::onCreate() {
    // This pose serves until OnSetupCamera brings the one of the location.
    _startingPos = fisherman->localPosition();
    _startingRotation = fisherman->localRotation();
    _theBrain = _camera->getComponent<CameraRig>();
    // The camera and the two lure joints are found by name, so renaming one of these nodes has to
    // go together with its constant.
    _readyCamera = fisherman->findChild(READY_CAMERA_NAME)->getComponent<VirtualCamera>();
    _lureHookTransform = lureTransform->findDescendant(LURE_HOOK_JOINT_NAME);
    _lureLineTransform = lureTransform->findDescendant(LURE_LINE_JOINT_NAME);

    GameStateManager::OnGameStateChanged.connect(this, &FishingGameplayController::handleStateChanged);
    rodController->onRodCast.connect(this, &FishingGameplayController::findLeaveWaterPosition);
    subscribeToManager();
}

void FishingGameplayController::subscribeToManager() {
    const auto game = FishingGameManager::instance();
    if (!game) return;
    game->RegisterGameInfoProvider(this);
    game->OnEnableCamera.connect(_camera, &Node::setActive);
    game->OnSetupCamera.connect(this, &FishingGameplayController::OnSetupCamera);
    game->OnSetupCastTargets.connect(this, [this](const std::vector<Handle<Node>>& targets) {
        // A target is picked at once from the pose at hand. ResetCameraAndRod picks again, so the
        // two picks can differ.
        _castTargets = targets;
        _targetCast = GetCastTargetPosition();
    });
    game->OnCastStart.connect(this, &FishingGameplayController::startCast);
    // The button has no hold and release, so the wind-up and the trigger for its success come in
    // one go. The lure itself flies only when CastLure is called.
    game->OnCastButtonPressed.connect(this, [this] {
        startCast();
        rodController->rodAnimator->setTrigger(RodAnimation::castSuccess);
    });
    game->OnCastReleased.connect(this, &FishingGameplayController::findLeaveWaterPosition);
    game->OnCastFailed.connect(this, &FishingGameplayController::failCast);
    game->OnFishStateChange.connect(this, &FishingGameplayController::handleFishStateChanged);
    game->OnMultiCatchSwitch.connect(this, &FishingGameplayController::handleMultiCatchSwitch);
}

void FishingGameplayController::onStart() {
    const auto fishService = getService<FishServiceApi>();
    const auto location = fishService->getSelectedUserLocation(loggedInUser());
    FishingGameManager::instance()->SetCurrentFish(fishService->getFish(location->selectedLureId));
}

void FishingGameplayController::onUpdate() {
    // Without a rod model there is no tip, and GetRodTipPosition would read through a null handle.
    // The whole frame is skipped until there is one.
    if (!FishingGameManager::instance() || !rodController->rodTip()) return;
    fishingLine->SetLineStartPoint(GetRodTipPosition());
    switch (_rodState) {
    // The wind-up walks the fisherman forward and then dangles the lure just as at rest.
    case RodState::Casting: MoveFishermanUpToWaterLine(); [[fallthrough]];
    case RodState::Idle: return dangleLure();
    case RodState::Cast: return stretchLineTo(GetLurePosition(), lineTensionModifierCast);
    case RodState::LiftingFish: return holdCatch();
    case RodState::LureInMouth:
    case RodState::Reeling: break;
    }

    // From here on the fish has the lure. The lure is moved first, because stretchLineTo measures
    // the line's length from its position.
    lureTransform->setPosition(fish->fishHookLocation()->position());
    stretchLineTo(fish->node()->position(), lineTensionModifierOnHook);
    if (_rodState == RodState::LureInMouth) return vibrateForBite();
    animateReeling();
    // True in this state only once a jumbo has given up. The rod stays hidden until
    // ResetCameraAndRod shows it again.
    if (_isJumbo) {
        rodTransform->hide();
        MoveFishermanUpToWaterLine();
    }
}

void FishingGameplayController::handleStateChanged(const Handle<GameState>& fromState,
                                                   const Handle<GameState>& toState) {
    if (is<IReadyState>(toState)) {
        enterReadyState(fromState);
    } else if (is<CastState>(toState)) {
        // The frame rate is counted from the cast on, and posted when the fish is caught or gets
        // away.
        if (const auto frameRate = FPSManager::instance()) frameRate->resetFPSCounters();
    } else if (is<BiteState>(toState)) {
        // Only tells the listeners. The rod state changes in handleFishStateChanged, when the fish
        // itself reports the bite.
        OnBiting();
    } else if (is<SetHookState>(toState)) {
        FTUEManager::instance()->onHook();
        // Sets just the flag, ahead of the reeling itself. The rod state and the layer weights
        // follow with ReelState.
        rodController->rodAnimator->setBool(RodAnimation::isReeling, true);
    } else if (is<ReelState>(toState)) {
        SetRodState(RodState::Reeling);
        OnReeling();
    } else if (is<FishGaveUpState>(toState)) {
        OnFishGaveUp();
        if (isJumboOnLine()) startJumboWalk();
    } else if (is<ICaughtState>(toState)) {
        AnalyticsUtils::postAnalyticsFPSTracking();
        enterCaughtState(fromState, toState);
    } else if (is<GotAwayState>(toState)) {
        AnalyticsUtils::postAnalyticsFPSTracking();
        FishingGameManager::instance()->OnFishGotAway();
        CastReady();
    } else {
        // A state that is not named above puts the rod to rest.
        CastReady();
    }
}

// Sets the state even if there is no animator, since onUpdate depends on it. The animator flags
// are derived from the state, so a flag set elsewhere, as for the hook, lasts until the next call.
void FishingGameplayController::SetRodState(RodState state) {
    _rodState = state;
    const auto animator = rodController->rodAnimator;
    if (!animator) return;
    const bool reeling = state == RodState::Reeling;
    animator->setBool(RodAnimation::isBiting, state == RodState::LureInMouth);
    animator->setBool(RodAnimation::isReeling, reeling);
    // While reeling, only the layer named by the equipped rod's data gets the weight 1. In the
    // other states all the reel layers are at 0.
    for (const int layer : RodAnimation::reelLayers)
        animator->setLayerWeight(layer, reeling && layer == rodController->reelAnimationLayerIndex ? 1 : 0);
}

void FishingGameplayController::enterReadyState(const Handle<GameState>& fromState) {
    const auto cast = as<CastState>(fromState);
    const auto bite = as<BiteState>(fromState);
    const bool castAborted = cast && cast->abort;
    if (castAborted) rodController->rodAnimator->setTrigger(RodAnimation::fishReleased);

    // Let go before the lure is used again, or the fish would be carried along on the hook.
    SetFishOnHook(fish->node(), false);
    // Without a previous state the pose stays as it is. After a cast or a bite that was aborted,
    // the fisherman turns back to the target he had instead of a newly picked one.
    if (fromState) ResetCameraAndRod(castAborted || (bite && bite->abort));
    CastReady();
    // A wait left from an earlier ready state would go on beside the new one, and ready-to-cast
    // would be raised twice.
    _readyToCastCR.stop();
    _readyToCastCR = waitUntilReadyToCast();
    if (is<ICaughtState>(fromState)) gameScreens().showRateUsModalIfAllowed().done();
}

void FishingGameplayController::OnSetupCamera(const Handle<Node>& cameraTransform) {
    // A null camera node keeps the starting pose from before, and only the reset below runs.
    if (cameraTransform) {
        _startingPos = cameraTransform->localPosition();
        _startingRotation = cameraTransform->localRotation();
    }
    ResetCameraAndRod(false);
}

void FishingGameplayController::ResetCameraAndRod(bool wasReleased) {
    fisherman->setLocalPosition(_startingPos);
    rodTransform->setLocalPosition({});
    rodTransform->show();
    // The position is reset before this, because without targets GetCastTargetPosition measures
    // from the fisherman, along the previous starting rotation. If there is no target yet, one is
    // picked even after an abort.
    if (!wasReleased || !_targetCast) _targetCast = GetCastTargetPosition();
    // The height is taken out of both points, so the fisherman looks level at the target and does
    // not tilt down to the water.
    _startingRotation = lookRotation(*_targetCast - flattened(_startingPos));
    fisherman->setLocalRotation(_startingRotation);
}

Vector3 FishingGameplayController::GetCastTargetPosition() const {
    // The targets go with their location's scene.
    if (_castTargets.empty() || !_castTargets.back())
        return flattened(fisherman->position() + startingForward() * castDistance);
    // The frame rate is measured on the same view on every device.
    const bool anyTarget = preferences().has("checkedFrameRate");
    // Until the preference is there, this is the last target each time, and afterwards a random
    // one.
    return flattened((anyTarget ? Random::shared().pick(_castTargets) : _castTargets.back())->position());
}

// Aims where the fisherman faces now, for instance after a swipe, and not at one of the location's
// targets. The distance is castDistance in any direction.
void FishingGameplayController::SetCastTarget() {
    _targetCast = flattened(fisherman->position() + fisherman->forward() * castDistance);
    if (const auto game = FishingGameManager::instance()) game->lineWaterPosition = *_targetCast;
}

void FishingGameplayController::CastReady() {
    // Stopped first, since a running tween would go on pulling the lure while the Idle state
    // dangles it from the line.
    _castTween.kill();
    if (const auto animator = rodController->rodAnimator) {
        animator->setBool(RodAnimation::isCasting, false);
        // Left over from a cast that was given up, it would throw the next one half-way through its wind-up.
        animator->resetTrigger(RodAnimation::castSuccess);
    }
    fishingLine->SetLineEndPoint({});
    fishingLine->lineLength = lureCastYOffset;
    // Replaces the target that was picked for the starting pose with the point straight ahead at
    // castDistance.
    SetCastTarget();
    SetRodState(RodState::Idle);
    OnReady();
    // Left set, this would hide the rod and start the walk as soon as the next fish is reeled in.
    _isJumbo = false;
    _stepForwardDist = 0;
}

Routine FishingGameplayController::waitUntilReadyToCast() {
    // Waits for at least one frame before the first check, because the animator and the camera may
    // not have taken up the new state yet.
    do co_await nextFrame();
    while (!isReadyToCast());
    FishingGameManager::instance()->RaiseOnReadyToCast();
    logDebug("<color=yellow>TIME TO READY-TO-CAST: {} s</color>", Time::unscaledTime());
}

// The rod must be in its idle clip and the ready camera in use, with no transition or blend under
// way in either. Checking the end states alone could report ready half-way through a blend.
bool FishingGameplayController::isReadyToCast() const {
    const auto rod = rodController->rodAnimator;
    return rod && rod->isInState(RodAnimation::idleState) && !rod->isInTransition() &&
           _theBrain->activeCamera() == _readyCamera && !_theBrain->isBlending();
}

// Moves one unit a second for a fixed number of frames, so the distance depends on the frame rate:
// 30 frames at 60 a second cover half a unit.
Routine FishingGameplayController::slideRodOut() {
    for (int frame = 0; frame < H2H_RESULTS_FRAMES_TO_HIDE_ROD; ++frame) {
        rodTransform->setLocalPosition(rodTransform->localPosition() - worldRight * Time::deltaTime());
        co_await nextFrame();
    }
}

Routine FishingGameplayController::slideRodIn() {
    // Starts from wherever the rod is, because the distance that slideRodOut covered is not fixed.
    const Vector3 start = rodTransform->localPosition();
    for (int frame = 1; frame <= H2H_RESULTS_FRAMES_TO_HIDE_ROD; ++frame) {
        // Scales the first offset down in even steps. With 10 frames, the first would leave 90
        // percent and the tenth exactly zero, so no remainder is left over.
        rodTransform->setLocalPosition(start * (1 - float(frame) / H2H_RESULTS_FRAMES_TO_HIDE_ROD));
        co_await nextFrame();
    }
}

// The direction at the start of the round, which swipes and the turn after the fish do not change.
Vector3 FishingGameplayController::startingForward() const {
    return _startingRotation * worldForward;
}

// Needs a rod model, since rodTip returns null without one. The check in onUpdate covers the calls
// that are made from there.
Vector3 FishingGameplayController::GetRodTipPosition() const {
    return rodController->rodTip()->position();
}

float FishingGameplayController::GetLineLength() const {
    return fishingLine->lineLength;
}

Vector3 FishingGameplayController::GetLurePosition() const {
    return lureTransform->position();
}

Vector3 FishingGameplayController::GetLureHookPosition() const {
    return _lureHookTransform->position();
}

// The end of the line as the line itself reports it, which can differ from the position of the
// lure.
Vector3 FishingGameplayController::GetEndLinePosition() const {
    return fishingLine->GetEndLinePosition();
}

Vector3 FishingGameplayController::GetFishermanPosition() const {
    return fisherman->position();
}

Vector3 FishingGameplayController::GetFishermanForward() const {
    return fisherman->forward();
}

} // namespace tidelark
