/*
 * Decides whether a subclass animates its graphic directly or through the pool, and for the pool
 * writes the slot's key into the mesh.
 */
#include "ui_toolkit/shader_pool/base_pooled_ui_shader_animation_controller.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"

namespace tidelark {

DESCRIBE_ENUM(OptimizationHandling, optimizeWhenPossible, forceOptimal, forceNotOptimal);

DESCRIBE(BasePooledUIShaderAnimationController, MeshEffect) {
    FIELDS(optimizationHandling, forceAnimatedShader);
}

bool BasePooledUIShaderAnimationController::useOldAnimationMethod() const {
    // With optimizeWhenPossible the answer follows isRegistered; forceOptimal gives false even
    // while unregistered.
    return optimizationHandling == OptimizationHandling::forceNotOptimal ||
           (optimizationHandling == OptimizationHandling::optimizeWhenPossible && !isRegistered);
}

Vector4 BasePooledUIShaderAnimationController::getPoolValue(PooledShaderValueType) const {
    throw InvalidOperation(className() + " does not implement a pool value");
}

void BasePooledUIShaderAnimationController::modifyMesh(UiMesh& mesh) {
    if (!isRegistered) return;
    // The key is the slot index plus one, so slot 2 writes (3, 0) to each vertex.
    for (UiVertex& vertex : mesh.vertices) vertex.secondUv = getKey();
}

void BasePooledUIShaderAnimationController::onStart() {
    MeshEffect::onStart();
    const auto graphic = getComponent<Graphic>();
    if (!forceAnimatedShader || !graphic || !graphic->material) return;
    // The copy comes first, so that the new name and keyword do not reach other graphics that
    // share the material.
    graphic->material = graphic->material->copy();
    graphic->material->name += " (instance)";
    graphic->material->keywords.enable(ShaderAnimationPool::kShaderPoolFeature);
}

} // namespace tidelark
