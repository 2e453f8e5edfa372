/*
 * Finds one sphere around the members of a group that still exist, for a camera to frame.
 */
#include "engine/camera_rig/target_group.h"

#include "engine/describe/describe.h"
#include "engine/math/bounds.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(TargetGroup::Member) {
    FIELDS(target, radius);
}

DESCRIBE(TargetGroup, Component) {
    FIELDS(members);
}

// The centre is that of a box around the members, and the radius then reaches the farthest
// member's edge. Two of radius 1, at x 0 and 10, give centre 5 and radius 6.
std::optional<TargetGroup::Sphere> TargetGroup::enclosingSphere() const {
    std::optional<Bounds> box;
    for (const auto& [target, radius] : members) {
        if (!target) continue;
        const Bounds own{target->position(), Vector3(radius)};
        if (box) box->enclose(own);
        else box = own;
    }
    if (!box) return {};
    Sphere sphere{box->center, 0};
    for (const auto& [target, radius] : members) {
        if (target) sphere.radius = std::max(sphere.radius, glm::distance(target->position(), sphere.center) + radius);
    }
    return sphere;
}

} // namespace tidelark
