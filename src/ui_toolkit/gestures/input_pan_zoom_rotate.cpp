/*
 * Reads the touches on each update and rewrites the outputs from zero. One finger drags the point
 * of the plane it first hit, two fingers pinch, slide or turn, and three or more add nothing. The
 * grabbed point and the flag for two fingers outlast the frame and are cleared when the last
 * finger lifts, so a finger left over from a pinch does not start to pan.
 */
#include "ui_toolkit/gestures/input_pan_zoom_rotate.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"

#include <numbers>

namespace tidelark {

DESCRIBE(InputPanZoomRotate, Component) {
    FIELDS(cameraContext, origin, minTurnAngle, minPinchDistance);
}

namespace {

constexpr float ZOOM_SPEED_TOUCH = 40;
constexpr float ZOOM_SPEED_MOUSE = 100;
constexpr float TWO_FINGER_ZOOM_SPEED_TOUCH = 10;
// 300 world units, squared to compare without a root.
constexpr float MAX_PAN_DIST_SQUARED = 90'000;
constexpr float PLANE_OFFSET_DIST = 50;
constexpr float pinchTurnRatio = std::numbers::pi_v<float> / 6;

/// A plane that lies behind the camera gives way to a lower one.
std::optional<Vector3> hitPlane(const Ray& ray, float height) {
    if (std::abs(ray.direction.y) < 1e-6f) return {};
    float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance == 0) return {};
    // From 10 below the plane, looking straight down, the distance is -10; this adds 50 and makes
    // it 40, a hit 50 below the plane.
    if (distance < 0) distance -= PLANE_OFFSET_DIST / ray.direction.y;
    return ray.origin + ray.direction * distance;
}

} // namespace

// The zoom outputs do not count, so the wheel alone does not start isBeingUsed.
bool InputPanZoomRotate::hasValue() const {
    return std::abs(twoFingerPinchDelta) > 1e-5f || std::abs(rotationDelta) > 1e-5f || panPosition;
}

float InputPanZoomRotate::Angle(Vector2 pos1, Vector2 pos2) {
    const float degrees = glm::degrees(std::atan2(pos2.y - pos1.y, pos2.x - pos1.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

void InputPanZoomRotate::onUpdate() {
    if (!cameraContext) return;
    panPosition.reset();
    twoFingerZoomDelta = twoFingerPinchDelta = rotationDelta = 0;
    zoomDelta = Input::wheel().y * ZOOM_SPEED_MOUSE * Time::deltaTime();

    const auto touches = Input::touches();
    if (touches.size() == 1) followOneFinger(touches[0]);
    if (touches.size() == 2) followTwoFingers(touches[0], touches[1]);
    if (touches.empty()) {
        twoFingersWereOnScreen = false;
        worldStartPoint.reset();
    }
    // An output starts the use and touches hold it, so a finger that rests keeps it on.
    isBeingUsed = isBeingUsed ? isPressed() : hasValue();
}

void InputPanZoomRotate::followOneFinger(const Touch& touch) {
    if (twoFingersWereOnScreen) return;
    if (touch.phase == TouchPhase::Began) panFingerId = touch.id;
    if (touch.id == panFingerId && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved))
        checkCameraPan(touch.position);
}

void InputPanZoomRotate::followTwoFingers(const Touch& first, const Touch& second) {
    twoFingersWereOnScreen = true;
    const int moving = (first.phase == TouchPhase::Moved) + (second.phase == TouchPhase::Moved);
    if (moving == 0) return;

    const Vector2 firstBefore = first.position - first.delta;
    const Vector2 secondBefore = second.position - second.delta;
    const float pinch = glm::distance(first.position, second.position) - glm::distance(firstBefore, secondBefore);
    twoFingerPinchDelta = pinch * Time::deltaTime();
    // A real pinch replaces the wheel's zoom. Below the threshold, two moving fingers count as a
    // slide: moves of -6 and -4 along y average to -5 and zoom by +5 times speed and frame time.
    if (std::abs(pinch) >= minPinchDistance) zoomDelta = pinch * ZOOM_SPEED_TOUCH * Time::deltaTime();
    else if (moving == 2)
        twoFingerZoomDelta = -(first.delta.y + second.delta.y) / 2 * TWO_FINGER_ZOOM_SPEED_TOUCH * Time::deltaTime();

    // Takes the short way round: from 359 degrees to 1 is a turn of 2, not -358.
    const float turn =
        std::remainder(Angle(first.position, second.position) - Angle(firstBefore, secondBefore), 360.0f);
    if (std::abs(turn) > minTurnAngle) rotationDelta = turn * pinchTurnRatio;
}

void InputPanZoomRotate::checkCameraPan(Vector2 screenPosition) {
    const auto hit = hitPlane(cameraContext->screenToRay(screenPosition), origin.y);
    // The first hit is the grabbed point, and a miss drops it so that the next hit grabs anew.
    // Grabbed at x 10 and now hit at 12, the camera must move by -2.
    if (!hit || !worldStartPoint) worldStartPoint = hit;
    else if (lengthSquared(*hit - *worldStartPoint) <= MAX_PAN_DIST_SQUARED)
        panPosition = cameraContext->node()->position() + *worldStartPoint - *hit;
}

} // namespace tidelark
