#include "engine/render/passes/target_pool.h"

#include <gtest/gtest.h>

namespace tidelark {

TEST(TargetPool, KeepsTheTargetOfEachKindUsedLastAndFreesThoseThatNewerOnesReplaced) {
    TargetPool pool;
    const TargetSettings multisampled{.depth = true, .multisampled = true};
    const Ref<RenderTarget> view = pool.acquire({64, 32}, multisampled);
    pool.endFrame();
    // A window's edge dragged through many sizes while a menu hides the 3D view.
    const Ref<RenderTarget> first = pool.acquire({10, 10});
    pool.endFrame();
    for (int side = 11; side < 30; ++side) {
        pool.acquire({side, side});
        pool.endFrame();
    }
    EXPECT_EQ(pool.acquire({64, 32}, multisampled).get(), view.get());
    EXPECT_NE(pool.acquire({10, 10}).get(), first.get());
}

} // namespace tidelark
