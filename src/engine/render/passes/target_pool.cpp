#include "engine/render/passes/target_pool.h"

namespace tidelark {

namespace {
// Short, because dragging the window's edge asks for a new size every frame.
constexpr int KeptFrames = 8;
} // namespace

Ref<RenderTarget> TargetPool::acquire(Vector2Int size, TargetSettings settings) {
    size = glm::clamp(size, 1, Bitmap::MaxSide);
    for (Entry& entry : _entries) {
        if (entry.inUse || entry.target->size() != size || entry.target->targetSettings() != settings) continue;
        entry.inUse = true;
        entry.idleFrames = 0;
        return entry.target;
    }
    return _entries.emplace_back(makeRef<RenderTarget>(size, settings)).target;
}

void TargetPool::release(const Ref<RenderTarget>& target) {
    for (Entry& entry : _entries)
        if (entry.target == target) entry.inUse = false;
}

void TargetPool::endFrame() {
    for (Entry& entry : _entries) {
        entry.inUse = false;
        ++entry.idleFrames;
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.idleFrames > KeptFrames; });
}

} // namespace tidelark
