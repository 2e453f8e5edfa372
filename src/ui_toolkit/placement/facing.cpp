/*
 * Each component recomputes a rotation from another node's present pose, and the two pointer ones
 * can also stretch a rectangle to reach the target. Most of them work in the late or the normal
 * update; RectLookAtWorldPosition runs on a repeating call that it starts on enable and stops when
 * something it needs is gone. Missing references make an update do nothing.
 */
#include "ui_toolkit/placement/facing.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/ui/canvas.h"

namespace tidelark {

DESCRIBE(AlignToCamera, Component) {
    FIELDS(cameraTransform, AlignToCam);
}

DESCRIBE(AlignToTarget, Component) {
    FIELD(targetTransform);
}

DESCRIBE(OpposeParentZRotation, Component) {
    FIELDS(parentRect, childRect);
}

DESCRIBE(RectLookAtTarget, Component) {
    FIELDS(targetRect, pointerRect, lookAt, stretch, padding);
}

DESCRIBE(RectLookAtWorldPosition, Component) {
    FIELDS(targetRect, pointerRect, stretch, padding, updateRate, canvas);
    METHOD(UpdateNow);
}

void AlignToCamera::onLateUpdate() {
    if (!cameraTransform) return;
    // For a node in front of the camera the two branches face opposite ways: the first looks away
    // from the camera with it, the second back at it.
    if (AlignToCam) node()->setForward(cameraTransform->forward());
    else node()->lookAt(cameraTransform->position());
}

void AlignToTarget::onLateUpdate() {
    // The flag dates from creation, so a target assigned later is not followed; the handle is
    // tested too, as it may have become empty since.
    if (hasTargetTransform && targetTransform) node()->lookAt(targetTransform->position());
}

void OpposeParentZRotation::onStart() {
    if (childRect) followerRotation = childRect->node()->eulerAngles();
}

void OpposeParentZRotation::onUpdate() {
    if (!parentRect || !childRect) return;
    const Vector3 parentRotation = parentRect->node()->eulerAngles();
    // The remembered rotation starts at zero, so a parent that begins unrotated leaves the child
    // alone until it first turns.
    if (lengthSquared(parentRotation - previousParentRotation) < 1e-10f) return;
    previousParentRotation = parentRotation;
    // Only z is levelled, in world angles; x and y stay as they were at start.
    followerRotation.z = 0;
    childRect->node()->setEulerAngles(followerRotation);
}

void RectLookAtTarget::onCreate() {
    hasTargetRect = bool(targetRect);
    if (!pointerRect) pointerRect = getComponent<RectTransform>();
}

void RectLookAtTarget::onLateUpdate() {
    if (!lookAt || !hasTargetRect || !targetRect || !pointerRect) return;
    // The difference points from the node to the target, so the node's up axis ends on that line.
    node()->setUp(targetRect->node()->position() - node()->position());
    if (stretch)
        pointerRect->setHeight(glm::distance(targetRect->anchoredPosition(), pointerRect->anchoredPosition()) -
                               padding);
}

void RectLookAtWorldPosition::onEnable() {
    if (!pointerRect) pointerRect = getComponent<RectTransform>();
    if (!canvas) canvas = getComponentInParent<Canvas>();
    if (!pointerRect || !canvas || !targetRect) return;
    // Started before the direct call below, which spares the pointer a wait of one interval and
    // can kill the repetition if it has to.
    _repetition = repeatingCall(this, updateRate, updateRate, &RectLookAtWorldPosition::UpdateNow);
    UpdateNow();
}

void RectLookAtWorldPosition::UpdateNow() {
    // Ends the repetition as well as this update; only another enable starts it again.
    if (!canvas || !enabled() || !pointerRect || !targetRect) return _repetition.kill();
    const Vector3 way = targetRect->node()->position() - pointerRect->node()->position();
    // atan2 counts from the x axis but the pointer's top lies along y, hence the 90. A target
    // straight up gives 90 - 90 = 0, one to the right gives -90.
    pointerRect->node()->setLocalEulerAngles({0, 0, toDegrees(std::atan2(way.y, way.x)) - 90});
    // Measured in the pointer's own units, in which its height is set. Its fresh rotation does not
    // alter the distance.
    if (stretch)
        pointerRect->setHeight(glm::distance(inPointerSpace(*targetRect), inPointerSpace(*pointerRect)) - padding);
}

Vector2 RectLookAtWorldPosition::inPointerSpace(const RectTransform& rect) const {
    const Vector2 screenPoint = canvas->worldToScreen(rect.node()->position());
    return pointerRect->screenToLocal(screenPoint).value_or(screenPoint);
}

} // namespace tidelark
