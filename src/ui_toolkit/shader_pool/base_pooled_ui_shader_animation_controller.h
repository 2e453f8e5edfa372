// The base of components that animate a shader value of their node's graphic, either directly or through a pool.
#pragma once

#include "engine/ui/graphic.h"
#include "ui_toolkit/shader_pool/shader_animation_pool.h"

namespace tidelark {

enum class OptimizationHandling { optimizeWhenPossible, forceOptimal, forceNotOptimal };

class BasePooledUIShaderAnimationController : public MeshEffect, public IPooledShaderAnimationController {
public:
    OptimizationHandling optimizationHandling = OptimizationHandling::forceNotOptimal;
    /// Gives the graphic a material of its own. Only for when no existing material works.
    bool forceAnimatedShader = false;

    /// Whether a subclass is to set the graphic's own properties.
    bool useOldAnimationMethod() const;
    /// What the shader finds the slot by.
    Vector2 getKey() const { return {poolIdx + 1, 0}; }
    Vector4 getPoolValue(PooledShaderValueType type) const override;

    void modifyMesh(UiMesh& mesh) override;
    void onStart() override;

protected:
    /// The game keeps no pool, so nothing sets it.
    bool isRegistered = false;
};

} // namespace tidelark
