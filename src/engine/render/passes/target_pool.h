// Render targets that are needed for part of a frame, kept from one frame to the next.
#pragma once

#include "engine/render/render_target.h"

#include <vector>

namespace tidelark {

class TargetPool {
public:
    Ref<RenderTarget> acquire(Vector2Int size, TargetSettings settings = {});
    void release(const Ref<RenderTarget>& target);
    /// Takes every target back, and frees those that have lain unused for a while, but for those of each kind that were
    /// used last.
    void endFrame();

private:
    struct Entry {
        Ref<RenderTarget> target;
        bool inUse = true;
        int idleFrames = 0;
    };
    std::vector<Entry> _entries;
};

} // namespace tidelark
