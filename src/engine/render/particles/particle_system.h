// Small pictures that are emitted, fly and fade: splashes, sparks, confetti. Sizes and speeds are in the node's units.
// In a canvas, add `ParticleGraphic` beside it and it is drawn in its place among the other graphics.
#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace tidelark {

class ParticleSystem : public Renderer {
public:
    // These four take in the systems on the nodes below.
    /// Starts a new cycle, unless it is emitting already. Live particles stay.
    void play();
    /// Ends the emission; live particles finish.
    void stop();
    void clear();
    /// Whether there are particles, or more to come.
    bool isAlive() const;

    /// Clears, then plays from the start.
    void restart();
    void emit(int count);
    bool isPlaying() const { return _emitting; }
    int particleCount() const { return int(_particles.size()); }
    Bounds bounds() const override;

    /// Four corners for each particle, clockwise and in world space, facing someone who looks along `viewer`'s +z.
    void buildQuads(Quaternion viewer, std::vector<ColoredVertex>& corners) const;
    const Ref<Texture>& texture() const;
    /// Set by whatever draws the quads in its place.
    bool drawnElsewhere = false;

    /// The seconds of one cycle of emission.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// A looping system starts as if it had been running for a while.
    bool prewarm = false;
    float startDelay = 0;
    bool unscaledTime = false;
    int maxParticles = 500;
    ParticleSpace space = ParticleSpace::Local;
    ParticleEmission emission;
    EmitterShape shape;

    ParticleRange lifetime{1};
    ParticleRange speed{1};
    ParticleRange size{1};
    /// In degrees, and degrees a second.
    ParticleRange rotation;
    ParticleRange spin;
    /// Each particle takes one of them. None means white.
    std::vector<Color> colors;

    /// An acceleration along the world's axes.
    Vector3 gravity;
    /// How quickly speed dies away, per second.
    float drag = 0;
    /// Both multiply, over a life that runs from 0 to 1.
    Gradient colorOverLife;
    Curve sizeOverLife;

    ParticleFacing facing = ParticleFacing::Camera;
    /// A stretched particle grows by the distance it covers in this many seconds.
    float stretch = 0.05f;
    /// A soft dot when empty.
    Ref<Sprite> sprite;
    /// For the default material: adds light in place of covering.
    bool additive = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void submit(DrawList& list) override;
    std::vector<Handle<ParticleSystem>> family() const;
    void begin();
    void advance(float seconds);
    void moveParticles(float seconds);
    void emitOverTime(float seconds);
    void emitOverDistance();
    void emitBursts(float from, float to);
    void spawn(Vector3 worldOffset);
    Matrix4 particlesToWorld() const;

    std::vector<Particle> _particles;
    Random _random;
    bool _emitting = false;
    /// Into the cycle; negative during the start delay.
    float _time = 0;
    // The fractions of a particle that are still due.
    float _dueByTime = 0;
    float _dueByDistance = 0;
    /// Unknown until the first step, so that moving the node and playing it leaves no trail.
    std::optional<Vector3> _lastPosition;
    Mesh _mesh;
};

} // namespace tidelark
