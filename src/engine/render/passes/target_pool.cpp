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

/// The last used of each kind stays however long it lies unused, as for a 3D view that a full-screen page covers: a
/// software renderer frees a multisampled target's samples only at its next multisampled draw, so a target made anew
/// when the view shows again would hold its samples beside the old ones.
void TargetPool::endFrame() {
    for (Entry& entry : _entries) {
        entry.inUse = false;
        ++entry.idleFrames;
    }
    // The kind's most recently used: none other of its settings was used later, nor as late and before it in the list.
    const auto isLastOfItsKind = [&](std::size_t index) {
        const Entry& entry = _entries[index];
        for (std::size_t other = 0; other < _entries.size(); ++other)
            if (other != index && _entries[other].target->targetSettings() == entry.target->targetSettings() &&
                (_entries[other].idleFrames < entry.idleFrames ||
                 (_entries[other].idleFrames == entry.idleFrames && other < index)))
                return false;
        return true;
    };
    std::vector<bool> keep(_entries.size());
    for (std::size_t index = 0; index < _entries.size(); ++index)
        keep[index] = _entries[index].idleFrames <= KeptFrames || isLastOfItsKind(index);
    std::vector<Entry> kept;
    for (std::size_t index = 0; index < _entries.size(); ++index)
        if (keep[index]) kept.push_back(std::move(_entries[index]));
    _entries = std::move(kept);
}

} // namespace tidelark
