// Raises events as the 3D camera nears the water's surface and as it passes through.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class CameraPositionNotifier : public Component {
public:
    void GoUnderWater() { _state = NotifierState::JustAboveSurface; }
    void GoAboveWater() { _state = NotifierState::JustBelowSurface; }

    void onCreate() override;
    void onUpdate() override;

    Event<> CameraJustAboveWater;
    Event<> CameraAtWater;
    Event<> CameraJustBelowWater;
    float nearSurfaceDistance = 0.4f;

private:
    /// What the camera is waited on to reach.
    enum class NotifierState { None, JustAboveSurface, AtSurface, JustBelowSurface };

    void arriveNearSurface(const Event<>& event);

    NotifierState _state = NotifierState::None;
    NotifierState _lastState = NotifierState::None;
    Handle<Node> _3dCamera;
};

} // namespace tidelark
