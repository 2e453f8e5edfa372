/*
 * Copies a particle system's quads into a canvas mesh, in the node's own space and multiplied by
 * the graphic's colour.
 */
#include "engine/ui/graphics/particle_graphic.h"

#include "engine/describe/describe.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(ParticleGraphic, Graphic) {}

void ParticleGraphic::onCreate() {
    Graphic::onCreate();
    _particles = node()->getOrAddComponent<ParticleSystem>();
    _particles->drawnElsewhere = true;
    // A material that was already set is left as it is, whatever blending it has.
    if (_particles->additive && !material) {
        material = Material::fromShader("ui");
        material->blend = BlendMode::Additive;
    }
}

void ParticleGraphic::buildMesh(UiMesh& mesh) {
    if (!_particles) return;
    std::vector<ColoredVertex> corners;
    _particles->buildQuads(Quaternion(), corners);
    // The corners come in world space, while a mesh is relative to its node.
    const Matrix4 toLocal = node()->worldToLocal();
    mesh.useTexture(_particles->texture());
    // Each quad is four corners in a row; their depth is dropped.
    for (std::size_t first = 0; first < corners.size(); first += 4) {
        UiQuad quad;
        for (std::size_t index = 0; index < quad.size(); ++index) {
            const ColoredVertex& corner = corners[first + index];
            quad[index] = {
                {Vector2(toLocal * Vector4(corner.position, 1)), 0}, corner.uv, Color(corner.color) * meshColor()};
        }
        mesh.addQuad(quad);
    }
}

} // namespace tidelark
