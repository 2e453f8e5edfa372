// What a particle system emits, where, and how its particles age.
#pragma once

#include "engine/math/random.h"
#include "engine/render/sprite.h"

namespace tidelark {

/// Each particle takes its own value between the two. Written as one number or as `[min, max]`.
struct ParticleRange {
    float min = 0;
    float max = min;

    float pick(Random& random) const { return random.range(min, max); }
};

/// Flat shapes lie in the node's xy plane. Round ones emit outwards, an edge along +y and the others along +z.
enum class EmitterKind { Point, Sphere, Hemisphere, Cone, Circle, Box, BoxEdge, Rectangle, Edge, Sprite };

struct EmitterShape {
    struct Start {
        Vector3 position;
        Vector3 direction;
    };
    /// A place and a direction, in the node's space.
    Start pick(Random& random) const;

    EmitterKind kind = EmitterKind::Point;
    /// Of the round shapes; half the length of an edge.
    float radius = 1;
    /// How far inwards a round shape is filled: 0 is its rim alone and 1 all of it.
    float fill = 1;
    /// Degrees between a cone's axis and its side.
    float angle = 25;
    /// The size of a box or rectangle. It stretches the other shapes.
    Vector3 scale{1};
    /// Turns the shape, in degrees: [-90, 0, 0] aims it upwards.
    Vector3 rotation;
    /// Particles start on its visible pixels.
    Ref<Sprite> sprite;
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

struct ParticleEmission {
    /// Particles a second.
    float rateOverTime = 0;
    /// Particles for each unit that the node moves.
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
};

/// `World` particles stay behind when the node moves on.
enum class ParticleSpace { Local, World };
/// `Stretched` lies along its motion, and `Flat` on a level plane, as a ripple does.
enum class ParticleFacing { Camera, Stretched, Flat };

} // namespace tidelark
