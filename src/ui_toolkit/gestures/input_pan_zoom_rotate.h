// Turns touches and the wheel into what a camera controller needs to pan over a level plane, zoom and turn.
// The outputs hold for one frame; read them after this component's update.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tidelark {

class Camera;

class InputPanZoomRotate : public Component {
public:
    Handle<Camera> cameraContext;
    /// A point on the plane.
    Vector3 origin;
    float minTurnAngle = 0.5f;
    float minPinchDistance = 2;

    /// Where the camera must stand for the grabbed point to stay under the finger.
    std::optional<Vector3> panPosition;
    float zoomDelta = 0;
    float twoFingerZoomDelta = 0;
    float twoFingerPinchDelta = 0;
    float rotationDelta = 0;
    /// From the first output until nothing is pressed.
    bool isBeingUsed = false;

    bool hasValue() const;
    static bool isPressed() { return Input::touchCount() > 0; }
    /// The direction from one point to the other: 0 to 360, counter-clockwise from +x.
    static float Angle(Vector2 pos1, Vector2 pos2);

    void onUpdate() override;

private:
    void followOneFinger(const Touch& touch);
    void followTwoFingers(const Touch& first, const Touch& second);
    void checkCameraPan(Vector2 screenPosition);

    int panFingerId = 0;
    bool twoFingersWereOnScreen = false;
    std::optional<Vector3> worldStartPoint;
};

} // namespace tidelark
