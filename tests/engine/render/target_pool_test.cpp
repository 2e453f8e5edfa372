#include "engine/render/passes/target_pool.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

constexpr TargetSettings samples{.depth = true, .multisampled = true};

void idle(TargetPool& pool, int frames) {
    for (int frame = 0; frame < frames; ++frame) pool.endFrame();
}

// A 3D view under a full-screen page finds its target again however long the page stayed, where a new one would lie
// beside the old one until the renderer let go of that.
TEST(TargetPool, KeepsTheLastUsedOfEachKindHoweverLongItLiesUnused) {
    TargetPool pool;
    const auto view = pool.acquire({540, 1170}, samples);
    const auto blur = pool.acquire({135, 292});
    idle(pool, 100);
    EXPECT_EQ(pool.acquire({540, 1170}, samples), view);
    EXPECT_EQ(pool.acquire({135, 292}), blur);
}

// As when the window's edge is dragged: each size asked for replaces the last, and the older ones go.
TEST(TargetPool, LetsGoOfAKindsOlderTargetsOnceUnusedForAFewFrames) {
    TargetPool pool;
    const auto first = pool.acquire({540, 1170}, samples);
    pool.endFrame();
    for (int width = 541; width < 560; ++width) {
        pool.acquire({width, 1170}, samples);
        pool.endFrame();
    }
    EXPECT_NE(pool.acquire({540, 1170}, samples), first);
    idle(pool, 20);
    // Two of a kind in use in one frame are both kept while they are needed, and the one asked for first stays.
    const auto one = pool.acquire({540, 1170}, samples), other = pool.acquire({540, 1170}, samples);
    EXPECT_NE(one, other);
    idle(pool, 20);
    EXPECT_EQ(pool.acquire({540, 1170}, samples), one);
    EXPECT_NE(pool.acquire({540, 1170}, samples), other);
}

} // namespace
} // namespace tidelark
