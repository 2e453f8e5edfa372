/*
 * Both components measure the distance between two nodes on update and rewrite the look only when
 * it has moved by more than a tiny tolerance. TransformProximityAction sends creation and updates
 * through apply(), which derives a flag and a nearness for a messenger's node, a canvas group and
 * an animator. TransformProximityScale looks for its centre once, at start, then scales and fades
 * by the fraction of the way out.
 */
#include "ui_toolkit/motion/proximity.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/ui/canvas_group.h"
#include "ui_toolkit/messengers/event_messenger.h"

namespace tidelark {

DESCRIBE_ENUM(TransformProximityAction::AnimatorOptions, None, SetBool, SetTrigger, SetFloat, SetBoth);

DESCRIBE(TransformProximityAction, AnimatorParameterBase) {
    FIELDS(targetTransform, actionThreshold, actionOptions, animatorFloatName, animatorBoolName, animatorTriggerName);
    FIELDS(enableDisableMessenger, canvasGroup, blocksRaycastsThreshold);
}

DESCRIBE(TransformProximityScaleTarget, Component) {}

DESCRIBE(TransformProximityScale, Component) {
    FIELDS(scaleTarget, scaleThresholdDistance, scaleAtThreshold, canvasGroup, minimumAlpha, setBlocksRaycasts,
           blocksRaycastsDistance);
}

namespace {

bool differs(float a, float b) {
    return std::abs(a - b) > 1e-6f;
}

} // namespace

// Without a target it repeats the last distance, so onUpdate() sees no change and the look stays
// as it is.
float TransformProximityAction::measure() const {
    return targetTransform ? glm::distance(node()->position(), targetTransform->position()) : lastDistance;
}

void TransformProximityAction::onUpdate() {
    if (const float distance = measure(); differs(distance, lastDistance)) apply(distance);
}

void TransformProximityAction::apply(float distance) {
    lastDistance = distance;
    boolValue = distance <= actionThreshold;
    floatValue = 1 - inverseLerp(0, actionThreshold, distance);
    if (enableDisableMessenger) enableDisableMessenger->node()->setActive(boolValue);
    if (canvasGroup) {
        // Doubled, so the group is opaque from half the threshold inward. With a threshold of 20,
        // distance 15 gives 0.25 and alpha 0.5; distance 10 gives 0.5 and alpha 1.
        canvasGroup->alpha = clamp01(2 * floatValue);
        canvasGroup->touchable = floatValue > blocksRaycastsThreshold;
    }
    if (animator) driveAnimator();
}

void TransformProximityAction::driveAnimator() {
    using enum AnimatorOptions;
    // Stores the new flag and compares the old one, so the animator hears of changes only. A
    // trigger needs the change from outside to inside.
    if (std::exchange(lastBoolValue, boolValue) != boolValue) {
        if (actionOptions == SetBool || actionOptions == SetBoth) setBool(animatorBoolName, boolValue);
        else if (actionOptions == SetTrigger && boolValue) setTrigger(animatorTriggerName);
    }
    if ((actionOptions == SetFloat || actionOptions == SetBoth) && differs(floatValue, lastFloatValue)) {
        // Updated only when a value is sent, so small steps add up until they count.
        lastFloatValue = floatValue;
        setFloat(animatorFloatName, floatValue);
    }
}

void TransformProximityScale::onStart() {
    if (const auto centre = findComponent<TransformProximityScaleTarget>()) proximityTarget = centre->node();
    onUpdate();
}

void TransformProximityScale::onUpdate() {
    if (!proximityTarget) return;
    const float distance = glm::distance(Vector2(scaleTarget->position()), Vector2(proximityTarget->position()));
    // lastDistance starts at -1, which no distance can equal, so the first pass applies a look.
    if (!differs(distance, lastDistance)) return;
    lastDistance = distance;

    // With a threshold of 20 and scaleAtThreshold 0.8, distance 10 gives 0.5: scale 0.9, and alpha
    // 0.5 unless minimumAlpha is higher.
    const float away = inverseLerp(0, scaleThresholdDistance, distance);
    scaleTarget->setLocalScale({Vector2(lerp(1, scaleAtThreshold, away)), 1});
    if (!canvasGroup) return;
    canvasGroup->alpha = std::max(1 - away, minimumAlpha);
    if (setBlocksRaycasts) canvasGroup->touchable = distance <= blocksRaycastsDistance;
}

} // namespace tidelark
