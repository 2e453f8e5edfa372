/*
 * Checks that a pool deals adjacent lanes fish of different sizes where it can, and still deals
 * one where it can't.
 */
#include "gameplay/aquarium/aquarium_pool.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

using enum FishSizeSO::Size;

TEST(AquariumPool, DealsNeighbouringLanesDifferentSizes) {
    // One deal could differ by luck, so it is repeated with a new pool each time.
    for (int round = 0; round < 20; ++round) {
        AquariumPool pool({{.size = Small}, {.size = Small}, {.size = Large}});
        EXPECT_NE(pool.NextFishData(0).size, pool.NextFishData(1).size);
    }
}

TEST(AquariumPool, GivesUpWhenNoSizeDiffersFromBothNeighbours) {
    AquariumPool pool({{.size = Small}, {.size = Large}});
    // Sets up the dead end: with one neighbour small and the other large, either size matches a
    // neighbour of lane 1.
    ASSERT_NE(pool.NextFishData(0).size, pool.NextFishData(2).size);
    EXPECT_NO_THROW(pool.NextFishData(1));
}

} // namespace
} // namespace tidelark
