/*
 * Draws a speed and a direction at start, then turns the node about `CenterOfPath` every update
 * and faces it along the circle.
 */
#include "gameplay/ambience/birds/bird_animation.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(BirdAnimation, Component) {
    FIELDS(speedMin, speedMax, CenterOfPath);
}

Vector3 BirdAnimation::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + fromEuler(angles) * (point - pivot);
}

void BirdAnimation::onStart() {
    speed = randomRange(speedMin, speedMax);
    _direction = randomRange(0, 100) < 50 ? 1 : -1;
}

void BirdAnimation::onUpdate() {
    // Degrees for this frame: a speed of 10 gives about 2.36. The lower bound keeps a speed of
    // zero, which the default range yields, from dividing by zero.
    const float step = _direction * 23.561945f / std::max(speed, 0.01f);
    const Vector3 position = RotatePointAroundPivot(node()->position(), CenterOfPath, {0, step, 0});
    node()->setPosition(position);

    // An eighth of a turn ahead and this much farther out lies on the tangent.
    const Vector3 ahead = RotatePointAroundPivot(position, CenterOfPath, {0, _direction * 45, 0});
    node()->lookAt(CenterOfPath + (ahead - CenterOfPath) * std::numbers::sqrt2_v<float>);
}

} // namespace tidelark
