/*
 * Each frame picks the virtual camera that outranks the others, lets them all aim, and writes the
 * resulting shot to the rig's own node and Camera. Rigs and virtual cameras enlist when they are
 * enabled, in lists kept per thread. A change of camera starts a blend, whose clock, start shot
 * and ease stay in the rig until the next change.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/active_components.h"
#include "engine/scene/node.h"

namespace tidelark {
namespace {

thread_local ActiveComponents<CameraRig> rigs;
thread_local ActiveComponents<VirtualCamera> virtualCameras;

void forgetCameras() {
    rigs.clear();
    virtualCameras.clear();
}

const FrameSystem rigSystem(FramePhase::CameraRig, [] { rigs.forEach(&CameraRig::advance); }, forgetCameras);

Handle<VirtualCamera> highestPriority() {
    VirtualCamera* best = nullptr;
    virtualCameras.forEach([&](VirtualCamera& camera) {
        if (!best || camera.outranks(*best)) best = &camera;
    });
    return best;
}

/// Blends where the two look and keeps the horizon level, which a plain slerp would tilt on the way.
Quaternion blendRotations(Quaternion from, Quaternion to, float t) {
    const Vector3 a = toEuler(from), b = toEuler(to);
    return fromEuler(lerpAngle(a.x, b.x, t), lerpAngle(a.y, b.y, t), lerpAngle(a.z, b.z, t));
}

} // namespace

DESCRIBE(CameraBlend) {
    FIELDS(from, to, seconds, ease);
}

DESCRIBE(CameraRig, Component) {
    FIELDS(defaultBlend, blends);
}

void CameraRig::enlist(const Handle<VirtualCamera>& camera) {
    virtualCameras.add(camera);
}

void CameraRig::onEnable() {
    rigs.add(this);
}

void CameraRig::advance() {
    // The clock moves before a new camera is chosen, so a blend that begins in this frame shows
    // its start shot first. Stopping at exactly _blendSeconds is what turns isBlending false.
    _blendElapsed = std::min(_blendElapsed + Time::deltaTime(), _blendSeconds);
    if (const auto best = highestPriority(); best && best.get() != _active.get()) goLive(best);
    if (!_active) return;

    // Cameras on standby keep aiming too, so that each is on its target when its turn comes.
    const auto camera = getComponent<Camera>();
    const float aspect = camera ? camera->aspect() : 1;
    virtualCameras.forEach([aspect](VirtualCamera& each) { each.compose(aspect, Time::deltaTime()); });

    _shown = blendedShot();
    node()->setPosition(_shown.position);
    node()->setRotation(_shown.rotation);
    if (camera) camera->fieldOfView = _shown.fieldOfView;
}

// Without a previous camera the blend length stays 0, which makes a cut.
void CameraRig::goLive(const Handle<VirtualCamera>& camera) {
    const Handle<VirtualCamera> previous = std::exchange(_active, camera);
    // Asked before the clock is reset below. In the middle of a blend the picture belongs to
    // neither camera, so the new blend starts from the frozen _shown.
    _outgoing = isBlending() ? nullptr : previous;
    _blendStart = _shown;
    _blendElapsed = _blendSeconds = 0;
    if (previous) {
        const CameraBlend& blend = blendBetween(*previous, *camera);
        _blendSeconds = blend.seconds;
        _blendEase = blend.ease;
    }
    // Raised last, so that listeners find the active camera and the blend already set.
    camera->onCameraLive({camera, previous});
}

const CameraBlend& CameraRig::blendBetween(const VirtualCamera& from, const VirtualCamera& to) const {
    const auto matches = [](const std::string& name, const VirtualCamera& camera) {
        return name.empty() || name == camera.node()->name;
    };
    // Order matters: an entry with both names empty hides those after it.
    for (const CameraBlend& blend : blends) {
        if (matches(blend.from, from) && matches(blend.to, to)) return blend;
    }
    return defaultBlend;
}

Shot CameraRig::blendedShot() {
    Shot target = _active->shot();
    if (!isBlending()) return target;
    // Taken anew each frame, as the outgoing camera may still move. If it is destroyed during the
    // blend, its last shot remains the start.
    if (_outgoing) _blendStart = _outgoing->shot();
    // A length of 0 has returned above, so this never divides by it. One second into a blend of
    // four gives 0.25 before easing.
    const float t = evaluateEase(_blendEase, _blendElapsed / _blendSeconds);
    return {lerpUnclamped(_blendStart.position, target.position, t),
            blendRotations(_blendStart.rotation, target.rotation, t),
            lerpUnclamped(_blendStart.fieldOfView, target.fieldOfView, t)};
}

} // namespace tidelark
