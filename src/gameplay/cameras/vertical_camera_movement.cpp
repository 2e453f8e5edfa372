#include "gameplay/cameras/vertical_camera_movement.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/scene/swipe_input_manager.h"
#include "gameplay/states/game_state_manager.h"

namespace tidelark {
namespace {

constexpr std::string_view UI_READY_STATE_SCENE_NAME = "ui_ready_state";
/// In degrees a second.
constexpr float slowestTurn = 1;

Vector3 levelled(Vector3 direction) {
    return {direction.x, 0, direction.z};
}

} // namespace

DESCRIBE(VerticalCameraMovement, Component) {
    FIELDS(maxVerticalAngle, verticalAngleSpeed, verticalAngleDamping);
}

void VerticalCameraMovement::onCreate() {
    GameStateManager::OnGameStateChanged.connect(this, &VerticalCameraMovement::handleStateChanged);
}

void VerticalCameraMovement::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    if (is<IReadyState>(fromState)) stopSwipeInput();
    if (!is<IReadyState>(toState)) return;
    node()->setForward(levelled(node()->forward()));
    startSwipeInput();
}

void VerticalCameraMovement::startSwipeInput() {
    stopSwipeInput();
    const auto screen = Scenes::find(UI_READY_STATE_SCENE_NAME);
    if (screen) _swipeManager = screen->findComponent<SwipeInputManager>(Include::Inactive);
    if (!_swipeManager) return;

    _swipeManager->OnSwiping.connect(this, [this](Vector2 delta) { _swipeInput = -delta.y; });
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
    _lastRot = verticalAngleSpeed * response * _swipeInput + _lastRot * (1 - response);

    const Vector3 forward = node()->forward();
    const float pitch = signedAngle(levelled(forward), forward, node()->right());
    const bool atLimit = std::abs(pitch) >= maxVerticalAngle && (pitch >= 0) == (_lastRot >= 0);
    if (atLimit || std::abs(_lastRot) < slowestTurn) _lastRot = 0;
    else node()->rotate(worldRight, _lastRot * Time::deltaTime());
}

} // namespace tidelark
