/*
 * Turns a drag into one of four swipes. The drag handlers record where the pointer is, and
 * onUpdate smooths its velocity until that passes the threshold in a clear enough direction. The
 * drag events also go on to the listed receivers, whether or not a swipe comes of them.
 */
#include "ui_framework/gestures/gesture_processor.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {

DESCRIBE_ENUM(Gesture, SWIPE_UP, SWIPE_RIGHT, SWIPE_DOWN, SWIPE_LEFT);

DESCRIBE(GestureProcessor, TouchArea) {
    FIELDS(onGesture, gestureVelocityThreshold, passToSceneObjects);
}

std::optional<Gesture> GestureProcessor::gestureAlong(Vector2 direction) {
    // The angle runs from -180 to 180 with 0 to the right. (10, 1) lies at about 6 degrees and
    // counts as right, while (1, 1) at 45 is no swipe. Left is tested by size alone, as the sign
    // flips there.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    if (std::abs(angle) < 10) return Gesture::SWIPE_RIGHT;
    if (std::abs(angle - 90) < 10) return Gesture::SWIPE_UP;
    if (std::abs(angle + 90) < 10) return Gesture::SWIPE_DOWN;
    if (std::abs(angle) > 160) return Gesture::SWIPE_LEFT;
    return {};
}

void GestureProcessor::raiseOnGesture(Gesture gesture) {
    // Ends the tracking even when a lock holds the gesture back, so one drag gives at most one.
    dragging = false;
    if (const auto locks = InputLockManager::instance(); !locks || !locks->isLocked()) onGesture(gesture);
}

void GestureProcessor::onUpdate() {
    const Vector2 moved = currentPosition - std::exchange(previousPosition, currentPosition);
    const float seconds = Time::unscaledDeltaTime();
    if (!dragging || moved == Vector2(0) || seconds <= 0) return;
    // At 0.02 seconds a frame the velocity moves a fifth of the way to the newest one, such as
    // from 0 to 200 for 1000.
    velocity = lerp(velocity, moved / seconds, seconds * 10);
    if (glm::length(velocity) <= gestureVelocityThreshold) return;
    if (const auto gesture = gestureAlong(velocity)) raiseOnGesture(*gesture);
}

void GestureProcessor::track(const PointerEvent& event) {
    currentPosition = rectTransform()->screenToLocal(event.position).value_or(currentPosition);
}

void GestureProcessor::onDragBegin(const PointerEvent& event) {
    dragging = true;
    track(event);
    // Without this, the jump from where the last drag ended would count as movement.
    previousPosition = currentPosition;
    passOn(&DragHandler::onDragBegin, event);
}

void GestureProcessor::onDrag(const PointerEvent& event) {
    track(event);
    passOn(&DragHandler::onDrag, event);
}

void GestureProcessor::onDragEnd(const PointerEvent& event) {
    dragging = false;
    passOn(&DragHandler::onDragEnd, event);
}

void GestureProcessor::passOn(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const {
    for (const auto& receiver : passToSceneObjects)
        if (receiver) (*receiver.*handler)(event);
}

} // namespace tidelark
