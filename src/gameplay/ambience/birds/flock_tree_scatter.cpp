/*
 * Seats the birds at random around the node and turns the first bird's progress into a shake value
 * for the tree's material. The base class drives the overrides: the shader keyword goes on at
 * setup, the value follows the scatter, and the keyword goes off once the shake has faded.
 */
#include "gameplay/ambience/birds/flock_tree_scatter.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(FlockTreeScatter, FlockScatterBase) {
    FIELDS(TreeRadius, ShakeTree, ShakeTreeIntensity);
}

namespace {

const ShaderProperty cSHADER_PROP_BIRD_SHAKE("_BirdShake");
const ShaderProperty shakeKeyword("_HAS_BIRD_SHAKE");

} // namespace

void FlockTreeScatter::setup() {
    FlockScatterBase::setup();
    if (ShakeTree) ShakeTree->ownMaterial()->keywords.enable(shakeKeyword);
}

void FlockTreeScatter::SetupIndividual(FlockScatterIndividual& bird) {
    Random& random = Random::shared();
    // The zero offset brings each bird onto the group's path at the end of its first segment,
    // before the birds spread out again.
    bird.OffsetAtTime = {random.insideUnitSphere() * TreeRadius, Vector3(),
                         random.insideUnitSphere() * VariationDistance,
                         random.insideUnitSphere() * VariationDistance * 0.67f};
    bird.Object->setPosition(node()->position() + bird.OffsetAtTime[0]);
}

float FlockTreeScatter::shakeAt(float percentComplete) {
    constexpr float rise = 0.025f, fade = 0.3f;
    if (percentComplete < rise) return percentComplete / rise;
    // The shake reaches zero at a progress of 0.325. Halfway there, at 0.175, left is 0.5 and the
    // result 0.25.
    const float left = std::max(1 - (percentComplete - rise) / fade, 0.f);
    return left * left;
}

void FlockTreeScatter::syncUpdate(float percentComplete) {
    const float shake = shakeAt(percentComplete);
    // The stored value starts at 0, so nothing is written until the first bird moves, and the
    // keyword is not switched off too early.
    if (!ShakeTree || shake == treeShakeValue) return;
    treeShakeValue = shake;
    const Ref<Material> material = ShakeTree->ownMaterial();
    material->properties.setFloat(cSHADER_PROP_BIRD_SHAKE, clamp01(shake) * ShakeTreeIntensity);
    if (shake == 0) material->keywords.disable(shakeKeyword);
}

} // namespace tidelark
