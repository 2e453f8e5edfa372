/*
 * Copies a rectangle's size into the shape of a particle emitter. Enabling the component, or a
 * change of size while runConstantly is set, schedules one delayed call of SetEmitterShapeSize(),
 * and _scheduled keeps a second from being queued meanwhile.
 */
#include "ui_toolkit/placement/rect_size_to_particle_system.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/particles/particle_system.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(RectSizeToParticleSystem, Component) {
    FIELDS(rectTransform, particles, runConstantly);
    METHODS(SetEmitterShapeSize, HookupSelf);
}

void RectSizeToParticleSystem::SetEmitterShapeSize() {
    // Cleared before the early return, so a missing reference cannot block later requests.
    _scheduled = false;
    if (!rectTransform || !particles) return;
    // The size is remembered when applied, not when scheduled, so onUpdate() keeps asking until
    // then and the flag absorbs the repeats.
    const Vector2 size = previousSize = rectTransform->size();
    EmitterShape& shape = particles->shape;
    switch (shape.kind) {
    case EmitterKind::Box:
    case EmitterKind::BoxEdge:
    case EmitterKind::Rectangle: shape.scale = {size, 1}; break;
    // The width alone sets the radius: 200 by 80 gives 100.
    case EmitterKind::Circle: shape.radius = size.x / 2; break;
    case EmitterKind::Edge: shape.scale = {size.x / 2, size.y, 1}; break;
    default: break;
    }
}

void RectSizeToParticleSystem::HookupSelf() {
    rectTransform = getComponent<RectTransform>();
    particles = getComponent<ParticleSystem>();
}

void RectSizeToParticleSystem::onEnable() {
    if (rectTransform && particles) scheduleResize();
}

void RectSizeToParticleSystem::onUpdate() {
    if (!runConstantly || !rectTransform || !particles) return;
    if (lengthSquared(rectTransform->size() - previousSize) >= 1e-10f) scheduleResize();
}

// One that is pending reads the newest size anyway; replacing it in every frame could put it off for ever.
void RectSizeToParticleSystem::scheduleResize() {
    // A negative result leaves the flag down, so a later request can try again.
    if (!_scheduled)
        _scheduled = DelayedActionDispatcher::start(this, &RectSizeToParticleSystem::SetEmitterShapeSize, 1) >= 0;
}

} // namespace tidelark
