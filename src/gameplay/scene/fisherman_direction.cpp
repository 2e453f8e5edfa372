/*
 * Turns the fisherman about the vertical axis, either by swipe or after the fish. Changes of game
 * state choose the mode: a ready state connects the swipe input, a cast lets go of it, and reeling
 * or a fish that gave up switches to following. The cast targets are kept as they arrive and
 * become limits on the yaw when the camera is set up, so they have to arrive before it. Both modes
 * smooth their speed from one late update to the next.
 */
#include "gameplay/scene/fisherman_direction.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/scene/swipe_input_manager.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/water_plane.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(FishermanDirection, Component) {
    FIELDS(damping, rotationSpeed, reelingDamping, rotationDir);
}

namespace {

/// To either side, at a location with fewer than two cast targets.
constexpr float defaultSpread = 45;
/// A fisherman who faces the outermost target is not beyond it, however the angle is rounded.
constexpr float limitTolerance = 0.01f;

// Goes 1/damping of the way to the wanted value on each call: with a damping of 10, a wanted 50
// gives 5 from 0, and then 9.5. Zero means no smoothing and must not reach the division.
float smoothed(float last, float wanted, float damping) {
    return damping == 0 ? wanted : lerpUnclamped(last, wanted, 1 / damping);
}

} // namespace

void FishermanDirection::onStart() {
    GameStateManager::OnGameStateChanged.connect(this, &FishermanDirection::handleStateChanged);
    const auto game = FishingGameManager::instance();
    if (!game) return;
    game->OnSetupCastTargets.connect(this,
                                     [this](const std::vector<Handle<Node>>& targets) { _castTargets = targets; });
    game->OnSetupCamera.connect(this, &FishermanDirection::computeLimits);
    game->OnCastStart.connect(this, &FishermanDirection::freezeAim);
    _gamePlayInfo = game->fishingGameplayInfo;
}

void FishermanDirection::onLateUpdate() {
    if (_rotationState == FishermanRotationState::FollowingFish) followFishWhileReeling();
    else if (_rotationState == FishermanRotationState::ControlledBySwipe && _swipeManager) doRotation(_swipeInput.x);
}

void FishermanDirection::handleStateChanged(const Handle<GameState>&, const Handle<GameState>& toState) {
    // Reset first, so that a state without a branch below leaves the fisherman still.
    _rotationState = FishermanRotationState::NoRotation;
    if (is<IReadyState>(toState)) startSwipeInput();
    else if (is<CastState>(toState)) stopSwipeInput();
    else if (is<ReelState>(toState) || is<FishGaveUpState>(toState))
        _rotationState = FishermanRotationState::FollowingFish;
}

void FishermanDirection::computeLimits(const Handle<Node>& cameraTransform) {
    if (_castTargets.size() < 2) {
        // Brings the yaw into -180 to 180, the range that doRotation compares in: a camera at 350
        // counts as -10, which gives limits of -55 and 35.
        const float yaw = deltaAngle(0, cameraTransform->localEulerAngles().y);
        _angleMin = yaw - defaultSpread;
        _angleMax = yaw + defaultSpread;
        return;
    }
    // The limits start out reversed, so that the first target sets both. Targets at -20, 5 and 30
    // degrees end up as -20 and 30.
    _angleMin = 180;
    _angleMax = -180;
    for (const auto& target : _castTargets) {
        const float angle = signedAngle(worldForward, flattened(target->position() - node()->position()), worldUp);
        _angleMin = std::min(_angleMin, angle);
        _angleMax = std::max(_angleMax, angle);
    }
}

void FishermanDirection::startSwipeInput() {
    // The ready state can follow another without a cast in between.
    if (_swipeManager) stopSwipeInput();
    _rotationState = FishermanRotationState::ControlledBySwipe;
    _swipeManager = SwipeInputManager::onReadyScreen();
    if (!_swipeManager) return;

    _swipeManager->OnSwiping.connect(this, [this](Vector2 delta) {
        _swipeInput = delta;
        _swipeDone = false;
    });
    _swipeManager->OnSwiped.connect(this, [this] {
        _swipeInput.x = 0;
        _swipeDone = true;
    });
    _swipeManager->enable();
    // A swipe that the cast cut short never reported its end.
    _swipeInput = {};
    _lastRot = 0;
}

// Stops the turning and the input but keeps the manager and its connections, which stopSwipeInput
// drops.
void FishermanDirection::freezeAim() {
    _rotationState = FishermanRotationState::NoRotation;
    if (_swipeManager) _swipeManager->disable();
}

void FishermanDirection::stopSwipeInput() {
    freezeAim();
    if (!_swipeManager) return;
    _swipeManager->OnSwiping.disconnect(this);
    _swipeManager->OnSwiped.disconnect(this);
    _swipeManager = {};
}

void FishermanDirection::doRotation(float input) {
    float speed = smoothed(_lastRot, rotationSpeed * rotationDir * input, damping);
    const float next = deltaAngle(0, node()->eulerAngles().y + speed * Time::deltaTime());
    // Signed distance past a limit, and 0 between them. With limits of -20 and 30, a next of 34
    // gives 4 and one of -23 gives -3.
    const float beyond = next - clampTo(next, _angleMin, _angleMax);
    // The product is positive only when the turn leads further out, so a swipe back inwards keeps
    // its full speed. Once the swipe is over, an overshoot is corrected whatever the speed.
    if (beyond * speed > 0 || (_swipeDone && std::abs(beyond) > limitTolerance))
        speed = adjustForEdgeSnap(speed, beyond);
    // Stores the adjusted speed, so that the next frame smooths from what was really turned.
    _lastRot = speed;
    if (speed != 0) node()->rotate(worldUp, speed * Time::deltaTime());
}

// During a swipe the speed fades with the overshoot: 4 degrees beyond leaves 60 percent, and 10 or
// more leaves nothing. Afterwards it returns a fixed speed against the overshoot, so one of 4
// degrees gives -10. A negative timer means that no spring-back is under way, and the next call
// starts one.
float FishermanDirection::adjustForEdgeSnap(float speed, float beyond) {
    if (!_swipeDone) return speed * clamp01(1 - std::abs(beyond) / EDGE_SWIPE_DEGS);
    if (_edgeReturnTimeLeft < 0) _edgeReturnTimeLeft = EDGE_SNAP_TIME;
    _edgeReturnTimeLeft -= Time::deltaTime();
    return _edgeReturnTimeLeft < 0 ? 0 : -signOf(beyond) * EDGE_SWIPE_DEGS;
}

void FishermanDirection::followFishWhileReeling() {
    if (!_gamePlayInfo) return;
    const Vector3 toFish = flattened(_gamePlayInfo->GetEndLinePosition() - node()->position());
    // The angle to the fish serves as the wanted speed: 20 degrees to the side asks for 20 degrees
    // a second, so the turn slows down as he comes to face it.
    _lastReelRot = smoothed(_lastReelRot, signedAngle(node()->forward(), toFish, worldUp), reelingDamping);
    node()->rotate(worldUp, _lastReelRot * Time::deltaTime());
}

} // namespace tidelark
