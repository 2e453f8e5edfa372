// The half of ParticleSystem that turns particles into quads.
#include "engine/math/rotation.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"

namespace tidelark {

namespace {

// The directions of a quad's sides, of length 1; its size is applied separately.
struct QuadAxes {
    Vector3 right;
    Vector3 up;
};

Bitmap paintSoftDot() {
    constexpr int Side = 32;
    Bitmap dot(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // Measured from the pixel's centre, with the picture spanning -1 to 1: column 0 lies
            // at -0.97 and column 16 at 0.03.
            const float distance = glm::length((Vector2(x, y) + 0.5f) / float(Side) * 2.0f - 1.0f);
            // Opaque up to 0.35 and clear from 0.95, just short of the border, so the quad's
            // straight sides do not show.
            dot.setPixel(x, y, Color::white.withAlpha(smoothStep(1, 0, inverseLerp(0.35f, 0.95f, distance))));
        }
    return dot;
}

// Turns counterclockwise as seen with `right` to the right and `up` upwards: at 90 degrees `right`
// becomes the old `up`, and `up` the old `right` reversed.
QuadAxes turned(QuadAxes axes, float degrees) {
    const float cosine = std::cos(toRadians(degrees)), sine = std::sin(toRadians(degrees));
    return {axes.right * cosine + axes.up * sine, axes.up * cosine - axes.right * sine};
}

} // namespace

const Ref<Texture>& ParticleSystem::texture() const {
    // Painted once for each thread, on the first call, and shared by the systems drawn there.
    static thread_local const Ref<Texture> softDot = makeRef<Texture>(paintSoftDot());
    return sprite && sprite->texture ? sprite->texture : softDot;
}

void ParticleSystem::buildQuads(Quaternion viewer, std::vector<ColoredVertex>& corners) const {
    const Matrix4 toWorld = particlesToWorld();
    const float unit = std::abs(node()->worldScale().x);
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    // A particle's size is its width, and the sprite's proportions give the height: a rect of 64
    // by 32 makes it half as tall as wide.
    const float tallness = sprite && sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1;
    const Vector3 sight = viewer * worldForward;
    const QuadAxes plane = facing == ParticleFacing::Flat ? QuadAxes{worldRight, worldForward}
                                                          : QuadAxes{viewer * worldRight, viewer * worldUp};

    for (const Particle& particle : _particles) {
        // `spawn` keeps lifetimes above zero, so this division is sound.
        const float life = particle.age / particle.lifetime;
        Vector2 extent =
            Vector2(1, tallness) * particle.size * unit * (sizeOverLife.empty() ? 1 : sizeOverLife.evaluate(life));
        QuadAxes axes = turned(plane, particle.rotation);
        if (facing == ParticleFacing::Stretched) {
            // The 0 leaves out the node's position, since a velocity has none. Only the motion
            // across the view counts.
            const Vector3 motion = projectOnPlane(toWorld * Vector4(particle.velocity, 0), sight);
            // A particle at rest, or flying straight along the view, has no direction here and
            // keeps the turned axes. Otherwise its own rotation is replaced.
            if (const Vector3 along = normalized(motion); along != Vector3()) axes = {glm::cross(along, sight), along};
            // At size 0.5, speed 4 and stretch 0.1, a square particle becomes 0.5 + 0.4 = 0.9
            // long.
            extent.y += glm::length(motion) * stretch;
        }
        const Vector3 centre = toWorld * Vector4(particle.position, 1);
        const Color32 color = particle.color * colorOverLife.evaluate(life);
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            const Vector2 offset = (corner - 0.5f) * extent;
            corners.push_back({centre + axes.right * offset.x + axes.up * offset.y, uv.pointAt(corner), color});
        }
    }
}

void ParticleSystem::submit(DrawList& list) {
    if (_particles.empty() || drawnElsewhere || !isOnLayerOf(list)) return;
    if (!material()) setMaterial(Material::fromShader(additive ? "particle_additive" : "particle"));

    std::vector<ColoredVertex> corners;
    buildQuads(lookRotation(list.view().forward(), list.view().up()), corners);
    std::vector<std::uint32_t> indices;
    // Relies on the four corners that `buildQuads` adds for each particle, in order around the
    // quad. The second particle gets 4, 5, 6 and 6, 7, 4.
    for (std::uint32_t first = 0; first < corners.size(); first += 4)
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    _mesh.setTriangles(corners, indices);

    DrawItem item = makeItem(list, bounds().center);
    item.mesh = &_mesh;
    item.part = _mesh.whole();
    // A sprite wins over the material's own picture; the soft dot steps in only where neither
    // gives one.
    if (sprite || !material()->properties.find("_MainTex")) item.texture = texture().get();
    list.add(item);
}

} // namespace tidelark
