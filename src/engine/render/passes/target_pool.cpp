#include "engine/render/passes/target_pool.h"

#include <algorithm>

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
        // Past freeing, more frames tell nothing, and a target kept for good would count on for ever.
        entry.idleFrames = std::min(entry.idleFrames + 1, KeptFrames + 1);
    }
    // Those of each kind used last stay, however long they lie unused: the 3D view comes back to its target after a
    // full-screen menu, where a new one would be made while a software renderer may still hold the old one's storage,
    // 20 MB beside it.
    const auto usedLast = [&](const Entry& entry) {
        return std::ranges::none_of(_entries, [&](const Entry& other) {
            return other.idleFrames < entry.idleFrames &&
                   other.target->targetSettings() == entry.target->targetSettings();
        });
    };
    std::vector<const RenderTarget*> unused;
    for (const Entry& entry : _entries)
        if (entry.idleFrames > KeptFrames && !usedLast(entry)) unused.push_back(entry.target.get());
    std::erase_if(_entries,
                  [&](const Entry& entry) { return std::ranges::find(unused, entry.target.get()) != unused.end(); });
}

} // namespace tidelark
