/*
 * Hands out slots to controllers and gathers their values into one array for the shaders. A
 * controller learns its slot through poolIdx. A change of slots or values reaches the shaders only
 * with the next updateShaderProperties, which cleanup calls itself.
 */
#include "ui_toolkit/shader_pool/shader_animation_pool.h"

#include <algorithm>

namespace tidelark {

void PooledShaderSlot::registerAnimator(Handle<IPooledShaderAnimationController> animator) {
    controller = std::move(animator);
    numRegistered = 1;
}

Vector4 PooledShaderSlot::getShaderValue(PooledShaderValueType type) const {
    // A slot can still count as used after its controller's handle has become empty, so both are
    // checked.
    return isUsed() && controller ? controller->getPoolValue(type) : Vector4(0);
}

ShaderAnimationPool::ShaderAnimationPool(PooledShaderValueType type, ShaderProperty shaderPropertyID, int numSlots)
    : type(type), shaderPropertyID(shaderPropertyID), pool(numSlots), values(numSlots) {}

bool ShaderAnimationPool::registerAnimator(const Handle<IPooledShaderAnimationController>& controller) {
    // The first free slot is taken, so a slot freed early in the pool is used again before later
    // ones.
    const auto slot = std::ranges::find(pool, false, &PooledShaderSlot::isUsed);
    if (slot == pool.end()) return false;
    slot->registerAnimator(controller);
    controller->poolIdx = int(slot - pool.begin());
    return true;
}

bool ShaderAnimationPool::unregisterAnimator(const Handle<IPooledShaderAnimationController>& controller) {
    const int index = controller->poolIdx;
    // A controller that never had a slot still has index -1 and is turned away here.
    if (index < 0 || index >= int(pool.size()) || !pool[index].isUsed()) return false;
    pool[index].unregisterAnimator();
    controller->poolIdx = 0;
    return true;
}

void ShaderAnimationPool::updateShaderProperties() {
    // Slot i fills values[i]; both vectors get numSlots entries in the constructor, so the output
    // always fits.
    std::ranges::transform(pool, values.begin(), [this](const auto& slot) { return slot.getShaderValue(type); });
    ShaderGlobals::properties().setVectorArray(shaderPropertyID, values);
}

void ShaderAnimationPool::cleanup() {
    std::ranges::fill(pool, PooledShaderSlot());
    updateShaderProperties();
}

} // namespace tidelark
