/*
 * Steps a small state machine once a frame. A signal from the game manager arms it, coming near
 * height 0 raises the event for that side, and crossing 0 raises CameraAtWater and disarms it
 * until the next signal.
 */
#include "gameplay/rendering/cameras/camera_position_notifier.h"

#include "engine/describe/describe.h"
#include "gameplay/fishing_game_manager.h"

namespace tidelark {

DESCRIBE(CameraPositionNotifier, Component) {
    FIELDS(CameraJustAboveWater, CameraAtWater, CameraJustBelowWater, nearSurfaceDistance);
}

void CameraPositionNotifier::onCreate() {
    _3dCamera = Node::find("3DCamera");
    const auto manager = FishingGameManager::instance();
    if (!manager) return;
    manager->OnGoUnderWater.connect(this, &CameraPositionNotifier::GoUnderWater);
    manager->OnLeaveUnderWater.connect(this, &CameraPositionNotifier::GoAboveWater);
}

void CameraPositionNotifier::onUpdate() {
    if (_state == NotifierState::None) return;
    const float height = _3dCamera->position().y;
    if (_state == NotifierState::JustAboveSurface) {
        if (height < nearSurfaceDistance) arriveNearSurface(CameraJustAboveWater);
    } else if (_state == NotifierState::JustBelowSurface) {
        if (height > -nearSurfaceDistance) arriveNearSurface(CameraJustBelowWater);
    } else if (_lastState == NotifierState::JustAboveSurface ? height < 0 : height > 0) {
        CameraAtWater();
        _state = NotifierState::None;
    }
}

// The side is saved first, because AtSurface alone does not say which way the crossing goes. The
// state is set after the event, so it replaces whatever a listener set meanwhile.
void CameraPositionNotifier::arriveNearSurface(const Event<>& event) {
    _lastState = _state;
    event();
    _state = NotifierState::AtSurface;
}

} // namespace tidelark
