// Slots for the animated shader values of many graphics, which reach the shaders as one global array.
#pragma once

#include "engine/render/property_block.h"

#include <vector>

namespace tidelark {

enum class PooledShaderValueType { UV };

class IPooledShaderAnimationController {
public:
    int poolIdx = -1;

    virtual Vector4 getPoolValue(PooledShaderValueType type) const = 0;

protected:
    ~IPooledShaderAnimationController() = default;
};

class PooledShaderSlot {
public:
    bool isUsed() const { return numRegistered > 0; }
    void registerAnimator(Handle<IPooledShaderAnimationController> animator);
    void unregisterAnimator() { *this = {}; }
    /// Zero for a slot without a controller.
    Vector4 getShaderValue(PooledShaderValueType type) const;

private:
    Handle<IPooledShaderAnimationController> controller;
    int numRegistered = 0;
};

class ShaderAnimationPool {
public:
    /// The keyword under which a shader reads its value from the pool.
    static constexpr std::string_view kShaderPoolFeature = "_USE_ANIMATION_POOL";

    ShaderAnimationPool(PooledShaderValueType type, ShaderProperty shaderPropertyID, int numSlots);

    /// False when no slot is free.
    bool registerAnimator(const Handle<IPooledShaderAnimationController>& controller);
    bool unregisterAnimator(const Handle<IPooledShaderAnimationController>& controller);
    void updateShaderProperties();
    /// Frees every slot.
    void cleanup();

private:
    PooledShaderValueType type;
    ShaderProperty shaderPropertyID;
    std::vector<PooledShaderSlot> pool;
    std::vector<Vector4> values;
};

} // namespace tidelark
