/*
 * Turns a shot towards a target, closing a share of the gap each frame. The plain composer aims at
 * a point on the target; the group composer first sets the field of view from the group's
 * enclosing sphere, then aims in the same way. The zoom has to come first, since aiming uses the
 * field of view to find the wanted place in the picture.
 */
#include "engine/camera_rig/composer.h"

#include "engine/camera_rig/target_group.h"
#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/scene/node.h"

namespace tidelark {
namespace {

/// The share of a gap to close in this frame, so that a hundredth of it is left after `damping` seconds.
float catchUp(float damping, float seconds) {
    // With a damping of 0.5 and a frame of 0.25 seconds, 0.01 to the power 0.5 leaves 0.1, so 0.9
    // is closed. Two half frames close as much as a whole one.
    return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

} // namespace

DESCRIBE(Composer, Component) {
    FIELDS(trackedObjectOffset, screenX, screenY, horizontalDamping, verticalDamping);
}

DESCRIBE(GroupComposer, Composer) {
    FIELDS(framingSize, zoomDamping, minimumFieldOfView, maximumFieldOfView);
}

void Composer::compose(Shot& shot, const Node& target, float aspect, float seconds) {
    aim(shot, target.position() + target.transformDirection(trackedObjectOffset), aspect, seconds);
}

void Composer::aim(Shot& shot, Vector3 point, float aspect, float seconds) const {
    const Vector3 toPoint = normalized(point - shot.position);
    if (toPoint == Vector3(0)) return;
    const float halfHeight = std::tan(toRadians(shot.fieldOfView) / 2);
    // At 90 degrees and aspect 2, screenX 0.75 and screenY 0.5 give the direction (1, 0, 1), 45
    // degrees to the right. A level point straight ahead then needs a yaw of -45.
    const Vector3 ray = normalized(Vector3((2 * screenX - 1) * halfHeight * aspect, (1 - 2 * screenY) * halfHeight, 1));

    // Pitch lifts the ray through the wanted place to the point's height, and yaw brings it round. No roll.
    const float pitch = std::atan2(ray.y, ray.z) - std::asin(clampTo(toPoint.y / std::hypot(ray.y, ray.z), -1, 1));
    const Vector3 pitched = fromEuler(toDegrees(pitch), 0, 0) * ray;
    const float yaw = std::atan2(toPoint.x, toPoint.z) - std::atan2(pitched.x, pitched.z);

    const Vector3 angles = toEuler(shot.rotation);
    shot.rotation = fromEuler(lerpAngle(angles.x, toDegrees(pitch), catchUp(verticalDamping, seconds)),
                              lerpAngle(angles.y, toDegrees(yaw), catchUp(horizontalDamping, seconds)), 0);
}

void GroupComposer::compose(Shot& shot, const Node& target, float aspect, float seconds) {
    const auto group = target.getComponent<TargetGroup>();
    const auto sphere = group && group->enabled() ? group->enclosingSphere() : std::nullopt;
    if (!sphere) return Composer::compose(shot, target, aspect, seconds);

    const float distance = std::max(glm::distance(shot.position, sphere->center), 1e-3f);
    // Radius 2 at distance 10 with framing 0.8 gives 0.25 in a wide picture, a field of about 28
    // degrees. At aspect 0.5 the width is the limit: 0.5, about 53 degrees.
    const float halfHeight = sphere->radius / distance / std::max(framingSize * std::min(aspect, 1.0f), 1e-3f);
    const float wanted = clampTo(2 * toDegrees(std::atan(halfHeight)), minimumFieldOfView, maximumFieldOfView);
    // The shot arrives with the authored field of view each frame, so damping has to go on from
    // the remembered one.
    shot.fieldOfView = lerp(_fieldOfView.value_or(shot.fieldOfView), wanted, catchUp(zoomDamping, seconds));
    _fieldOfView = shot.fieldOfView;
    aim(shot, sphere->center + trackedObjectOffset, aspect, seconds);
}

} // namespace tidelark
