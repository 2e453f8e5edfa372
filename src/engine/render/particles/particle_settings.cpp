/*
 * Describes the particle settings for reading from data, and picks where and in which direction a
 * particle starts. `EmitterShape::pick` asks `pickUnturned` for a start in the shape's own axes,
 * then applies scale and rotation in one place for all kinds. The random draws come from the
 * caller's generator.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/json/codec.h"
#include "engine/math/rotation.h"
#include "engine/render/packed_texture.h"

namespace tidelark {

DESCRIBE_ENUM(EmitterKind, Point, Sphere, Hemisphere, Cone, Circle, Box, BoxEdge, Rectangle, Edge, Sprite);
DESCRIBE_ENUM(ParticleSpace, Local, World);
DESCRIBE_ENUM(ParticleFacing, Camera, Stretched, Flat);

DESCRIBE(ParticleRange) {
    FIELDS(min, max);
    JSON_READER([](const Json& json) {
        // A lone number fills `min`, and `max` defaults to the same: 3 gives the range 3 to 3.
        return json.isNumber() ? ParticleRange{json.asFloat()} : ParticleRange{json[0].asFloat(), json[1].asFloat()};
    });
}

DESCRIBE(EmitterShape) {
    FIELDS(kind, radius, fill, angle, scale, rotation, sprite);
}

DESCRIBE(ParticleBurst) {
    FIELDS(time, count);
}

DESCRIBE(ParticleEmission) {
    FIELDS(rateOverTime, rateOverDistance, bursts);
}

namespace {

Vector3 onUnitCircle(Random& random) {
    const float turn = random.range(0.0f, 2 * pi);
    return {std::cos(turn), std::sin(turn), 0};
}

/// A share of the radius, spread evenly over a disc's area (2) or a ball's volume (3).
float pickDepth(Random& random, float fill, float dimensions) {
    // The root undoes the crowding at the centre that an even pick would cause. With a fill of 0.5
    // on a disc, the pick runs from 0.25 to 1 and the depth from 0.5 to 1. A fill of 0 leaves just
    // the rim.
    return std::pow(random.range(std::pow(1 - clamp01(fill), dimensions), 1.0f), 1 / dimensions);
}

Vector3 inUnitBox(Random& random) {
    return Vector3{random.value(), random.value(), random.value()} - 0.5f;
}

// An edge is chosen by its length, so that a wide frame is not denser at its sides.
Vector3 onBoxEdge(Random& random, Vector3 size) {
    const Vector3 inside = inUnitBox(random);
    // With a size of 8 by 2 by 0, the choice runs up to 10, and eight in ten fall on edges along
    // x.
    const float choice = random.value() * (size.x + size.y + size.z);
    const int axis = choice < size.x ? 0 : choice < size.x + size.y ? 1 : 2;
    // A corner of the unit box, which then slides along the chosen axis.
    Vector3 point = glm::sign(inside) * 0.5f;
    point[axis] = inside[axis];
    return point;
}

Vector3 onSprite(Random& random, const Sprite& sprite) {
    constexpr int Tries = 16;
    // Unpacks a packed picture once and keeps it, as pixels are read for each particle.
    const Bitmap* pixels = sprite.texture ? &keepPixels(*sprite.texture) : nullptr;
    Vector2 share;
    // Bounded, so that an almost clear sprite cannot hold up the frame; after the last try the
    // particle starts there regardless.
    for (int attempt = 0; attempt < Tries; ++attempt) {
        share = {random.value(), random.value()};
        if (!pixels || pixels->empty()) break;
        const Vector2Int at = glm::clamp(Vector2Int(sprite.rect.pointAt(share)), Vector2Int(0), pixels->size() - 1);
        // The sprite's rect counts from the bottom and the bitmap's rows from the top: in a
        // picture 64 high, y 0 reads row 63.
        if (pixels->pixel(at.x, pixels->height() - 1 - at.y).a >= 128) break;
    }
    return {(share - 0.5f) * sprite.size(), 0};
}

EmitterShape::Start pickUnturned(const EmitterShape& shape, Random& random) {
    switch (shape.kind) {
    case EmitterKind::Point: return {{}, random.onUnitSphere()};
    case EmitterKind::Sphere:
    case EmitterKind::Hemisphere: {
        Vector3 outwards = random.onUnitSphere();
        // Folds the lower half onto the upper, which keeps the spread even without a second pick.
        if (shape.kind == EmitterKind::Hemisphere) outwards.z = std::abs(outwards.z);
        return {outwards * shape.radius * pickDepth(random, shape.fill, 3), outwards};
    }
    case EmitterKind::Cone:
    case EmitterKind::Circle: {
        const Vector3 outwards = onUnitCircle(random);
        const float depth = pickDepth(random, shape.fill, 2);
        // A cone leans more towards its rim: at 25 degrees, a start halfway out leans 12.5. The 90
        // of a circle leaves no forward part.
        const float lean = toRadians(shape.kind == EmitterKind::Cone ? shape.angle * depth : 90);
        return {outwards * shape.radius * depth, outwards * std::sin(lean) + worldForward * std::cos(lean)};
    }
    case EmitterKind::Box: return {inUnitBox(random), worldForward};
    // The scale serves here only to weigh the edges; the point is still in the unit box, and
    // `pick` stretches it.
    case EmitterKind::BoxEdge: return {onBoxEdge(random, shape.scale), worldForward};
    case EmitterKind::Rectangle: return {inUnitBox(random) * Vector3(1, 1, 0), worldForward};
    case EmitterKind::Edge: return {{random.range(-shape.radius, shape.radius), 0, 0}, worldUp};
    case EmitterKind::Sprite: return {shape.sprite ? onSprite(random, *shape.sprite) : Vector3(), worldForward};
    }
    return {};
}

} // namespace

EmitterShape::Start EmitterShape::pick(Random& random) const {
    const Start start = pickUnturned(*this, random);
    const Quaternion turn = fromEuler(rotation);
    // The scale comes before the turn, so it stretches along the shape's own axes. The direction
    // is not scaled, which would change the speed.
    return {turn * (start.position * scale), turn * start.direction};
}

} // namespace tidelark
