/*
 * Turns vertical swipes into a smoothed pitch, limited to a range about level. Entering a ready
 * state levels the view and connects the swipe input, and leaving one disconnects it. The swipe
 * callbacks only store the input; the turning is done in onLateUpdate, which does nothing without
 * a swipe manager.
 */
#include "gameplay/cameras/vertical_camera_movement.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/scene/swipe_input_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/water_plane.h"

namespace tidelark {
namespace {

/// In degrees a second.
constexpr float slowestTurn = 1;

} // namespace

DESCRIBE(VerticalCameraMovement, Component) {
    FIELDS(maxVerticalAngle, verticalAngleSpeed, verticalAngleDamping);
}

void VerticalCameraMovement::onCreate() {
    GameStateManager::OnGameStateChanged.connect(this, &VerticalCameraMovement::handleStateChanged);
}

void VerticalCameraMovement::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    // Going from one ready state to another passes through both steps, so the view is levelled and
    // the input starts afresh.
    if (is<IReadyState>(fromState)) stopSwipeInput();
    if (!is<IReadyState>(toState)) return;
    node()->setForward(flattened(node()->forward()));
    startSwipeInput();
}

void VerticalCameraMovement::startSwipeInput() {
    // Dropping the old connections first keeps the callbacks from being connected twice.
    stopSwipeInput();
    _swipeManager = SwipeInputManager::onReadyScreen();
    if (!_swipeManager) return;

    _swipeManager->OnSwiping.connect(this, [this](Vector2 delta) { _swipeInput = -delta.y; });
    // Only the input goes to zero, so the turn dies away through _lastRot.
    _swipeManager->OnSwiped.connect(this, [this] { _swipeInput = 0; });
    _swipeManager->enable();
    _swipeInput = _lastRot = 0;
}

void VerticalCameraMovement::stopSwipeInput() {
    if (!_swipeManager) return;
    _swipeManager->OnSwiping.disconnect(this);
    _swipeManager->OnSwiped.disconnect(this);
    _swipeManager->disable();
    _swipeManager = {};
}

void VerticalCameraMovement::onLateUpdate() {
    if (!_swipeManager) return;
    const float response = verticalAngleDamping == 0 ? 1 : 1 / verticalAngleDamping;
    // The default damping of 10 gives a response of 0.1: a steady input of 20 yields 2, 3.8, then
    // 5.42, rising towards 20. A damping of zero follows the input at once.
    _lastRot = verticalAngleSpeed * response * _swipeInput + _lastRot * (1 - response);

    const Vector3 forward = node()->forward();
    const float pitch = signedAngle(flattened(forward), forward, node()->right());
    // At the limit only a turn further out is stopped, so the player can always swipe back.
    const bool atLimit = std::abs(pitch) >= maxVerticalAngle && (pitch >= 0) == (_lastRot >= 0);
    if (atLimit || std::abs(_lastRot) < slowestTurn) _lastRot = 0;
    else node()->rotate(worldRight, _lastRot * Time::deltaTime());
}

} // namespace tidelark
