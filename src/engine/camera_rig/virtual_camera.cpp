/*
 * Ranks virtual cameras and gives their shots: the node's pose with the composed zoom, or with the
 * authored field of view when nothing composes.
 */
#include "engine/camera_rig/virtual_camera.h"

#include "engine/camera_rig/camera_rig.h"
#include "engine/camera_rig/composer.h"
#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(CameraChange) {
    FIELDS(to, from);
}

DESCRIBE(VirtualCamera, Component) {
    FIELD_AS(_priority, "priority");
    FIELDS(fieldOfView, lookAt, onCameraLive);
    METHODS(setPriority);
}

void VirtualCamera::onEnable() {
    // Setting the same priority again takes a new claim, which puts the camera ahead of its
    // equals.
    setPriority(_priority);
    CameraRig::enlist(this);
}

void VirtualCamera::setPriority(int priority) {
    static thread_local std::uint64_t lastClaim = 0;
    _priority = priority;
    _claim = ++lastClaim;
}

// Priority decides first, then the later claim: 11 with claim 1 beats 10 with claim 9.
bool VirtualCamera::outranks(const VirtualCamera& other) const {
    return std::tie(_priority, _claim) > std::tie(other._priority, other._claim);
}

void VirtualCamera::compose(float aspect, float seconds) {
    const auto composer = getComponent<Composer>();
    if (!composer || !composer->enabled() || !lookAt) return _composedFieldOfView.reset();
    Shot composed = shot();
    // Starts from the authored value, since shot() may have returned the last frame's zoom.
    composed.fieldOfView = fieldOfView;
    composer->compose(composed, *lookAt, aspect, seconds);
    node()->setRotation(composed.rotation);
    _composedFieldOfView = composed.fieldOfView;
}

Shot VirtualCamera::shot() const {
    return {node()->position(), node()->rotation(), _composedFieldOfView.value_or(fieldOfView)};
}

} // namespace tidelark
