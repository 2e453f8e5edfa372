/*
 * Runs the life of particles: each late update, `advance` moves the living ones and then, while
 * the system is emitting, adds new ones by distance and by time. `_time` is the place in the
 * current cycle, negative during the start delay. Births all go through `spawn`, which enforces
 * `maxParticles`. `play`, `stop`, `clear` and `restart` act on the systems found from the node
 * downwards, whereas `emit` and enabling concern one system.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(ParticleSystem, Renderer) {
    FIELDS(duration, loop, playOnEnable, prewarm, startDelay, unscaledTime, maxParticles, space, emission, shape);
    FIELDS(lifetime, speed, size, rotation, spin, colors, gravity, drag, colorOverLife, sizeOverLife);
    FIELDS(facing, stretch, sprite, additive);
    METHODS(play, stop, clear, restart, emit);
}

namespace {

// Lower bound of a cycle and of a lifetime. A cycle of 0 would keep the loop in `emitOverTime`
// from ending, and a lifetime of 0 would be divided by when drawing.
constexpr float ShortestCycle = 0.01f;
constexpr float PrewarmStep = 1.0f / 15;
constexpr float LongestPrewarm = 30;

/// Adds to what is due and takes out the whole particles.
int takeDue(float& due, float more, int limit) {
    // The fraction stays for the next call: 0.6 due and 0.7 more give one particle and leave 0.3.
    // Negative amounts, as during a start delay, count as nothing.
    due += std::max(0.0f, more);
    const float whole = std::floor(due);
    due -= whole;
    // What exceeds the limit is dropped, not owed.
    return std::min(truncateToInt(whole), limit);
}

} // namespace

std::vector<Handle<ParticleSystem>> ParticleSystem::family() const {
    return node()->getComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::play() {
    // Systems already emitting are left alone, so their cycle does not start over.
    for (const auto& system : family())
        if (!system->_emitting && system->isActiveAndEnabled()) system->begin();
}

void ParticleSystem::stop() {
    // Living particles stay and age to their end.
    for (const auto& system : family()) system->_emitting = false;
}

void ParticleSystem::clear() {
    for (const auto& system : family()) system->_particles.clear();
}

bool ParticleSystem::isAlive() const {
    return std::ranges::any_of(family(),
                               [](const auto& system) { return system->_emitting || !system->_particles.empty(); });
}

void ParticleSystem::restart() {
    // Stopping comes first because `play` skips a system that still emits. Clearing must precede
    // `play`, which may already fill a prewarmed system.
    stop();
    clear();
    play();
}

void ParticleSystem::emit(int count) {
    for (int made = 0; made < std::min(count, maxParticles); ++made) spawn({});
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) begin();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::onLateUpdate() {
    advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::begin() {
    _emitting = true;
    _time = -startDelay;
    _dueByTime = _dueByDistance = 0;
    // Covers the longest lifetime, up to a limit: 2 seconds take 30 steps, and no more than 450
    // are run.
    const int steps = prewarm && loop ? ceilToInt(std::min(lifetime.max, LongestPrewarm) / PrewarmStep) : 0;
    for (int step = 0; step < steps; ++step) advance(PrewarmStep);
    // Forgets where the node was when it last emitted; otherwise a move made while stopped would
    // leave a trail.
    _lastPosition.reset();
}

void ParticleSystem::advance(float seconds) {
    // Before emitting, so that new particles are first shown where they start, at age 0.
    if (!_particles.empty()) moveParticles(seconds);
    if (!_emitting) return;
    emitOverDistance();
    emitOverTime(seconds);
}

void ParticleSystem::moveParticles(float seconds) {
    // Gravity has world directions. Local particles get it turned into the node's space, and their
    // scale follows when they are drawn.
    const Vector3 pull =
        space == ParticleSpace::World ? gravity * node()->worldScale().x : glm::conjugate(node()->rotation()) * gravity;
    // Exponential, so drag does not depend on the frame rate: two half steps keep as much as one
    // whole.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emitOverTime(float seconds) {
    const float cycle = std::max(duration, ShortestCycle);
    float from = _time;
    _time += seconds;
    // Counts just the part of the step after the delay and, without looping, before the end: from
    // 4.9 to 5.1 in a cycle of 5 is 0.1 seconds.
    const float emittingFor = (loop ? _time : std::min(_time, cycle)) - std::max(from, 0.0f);
    emit(takeDue(_dueByTime, emission.rateOverTime * emittingFor, maxParticles));

    // One long step may pass several cycles. With a cycle of 1, going from 0.9 to 2.3 checks 0.9
    // to 1, 0 to 1, and finally 0 to 0.3 below.
    for (; loop && _time >= cycle; from = 0, _time -= cycle) emitBursts(from, cycle);
    emitBursts(from, _time);
    _emitting = _time < cycle;
}

void ParticleSystem::emitBursts(float from, float to) {
    // The end is left out, so a burst exactly between two steps fires once, in the later one.
    for (const ParticleBurst& burst : emission.bursts)
        if (burst.time >= from && burst.time < to) emit(burst.count);
}

void ParticleSystem::emitOverDistance() {
    const Vector3 position = node()->position();
    // Updated before the return below, so that distance covered during the delay is not made up
    // for afterwards.
    const Vector3 back = std::exchange(_lastPosition, position).value_or(position) - position;
    if (_time < 0 || emission.rateOverDistance <= 0) return;
    const float units = glm::length(back) / std::max(node()->worldScale().x, 1e-6f);
    const int count = takeDue(_dueByDistance, emission.rateOverDistance * units, maxParticles);
    // Spread back along the path: four particles start at 0, 1/4, 1/2 and 3/4 of the way to the
    // last position.
    for (int made = 0; made < count; ++made) spawn(back * float(made) / float(count));
}

void ParticleSystem::spawn(Vector3 worldOffset) {
    // A full system refuses new particles; it does not replace old ones.
    if (particleCount() >= maxParticles) return;
    const EmitterShape::Start start = shape.pick(_random);
    Particle particle{.position = start.position,
                      .velocity = start.direction * speed.pick(_random),
                      .lifetime = std::max(lifetime.pick(_random), ShortestCycle),
                      .size = size.pick(_random),
                      .rotation = rotation.pick(_random),
                      .spin = spin.pick(_random),
                      .color = colors.empty() ? Color::white : _random.pick(colors)};
    // World particles leave the node's space at birth. Local ones stay in it, are transformed when
    // drawn, and ignore the offset.
    if (space == ParticleSpace::World) {
        const Matrix4 toWorld = node()->localToWorld();
        particle.position = Vector3(toWorld * Vector4(particle.position, 1)) + worldOffset;
        particle.velocity = toWorld * Vector4(particle.velocity, 0);
    }
    _particles.push_back(particle);
}

Matrix4 ParticleSystem::particlesToWorld() const {
    return space == ParticleSpace::World ? Matrix4(1) : node()->localToWorld();
}

Bounds ParticleSystem::bounds() const {
    if (_particles.empty()) return {node()->position()};
    Bounds box{_particles.front().position};
    for (const Particle& particle : _particles) box.enclose(Bounds{particle.position, Vector3(particle.size / 2)});
    return box.transformed(particlesToWorld());
}

} // namespace tidelark
