/*
 * Runs a keyed cache of promises through loading, expiry, invalidation, eviction and batching. One
 * loader hands out unsettled promises, so a test chooses when each load ends, while the test clock
 * decides how old a value is.
 */
#include "core/cache/cache_builder.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_platform.h"

#include <gmock/gmock.h>

#include <tuple>

namespace tidelark {
namespace {

using testing::ElementsAre;
using Values = std::map<int, int>;

struct CacheTest : TestPlatform, EngineTest {
    CacheBuilder<int, int> loadingByHand() {
        return CacheBuilder<int, int>().setValueLoader({noOwner, [this] { return loads.emplace_back(); }});
    }

    std::vector<Promise<int>> loads;
};

TEST_F(CacheTest, SharesALoadAndKeepsItsValueUntilItExpires) {
    const auto cache = loadingByHand().setMaxTimeToLive(Duration::fromMinutes(5)).build();
    EXPECT_EQ(cache->get(1), cache->get(1));
    clock.advance(100);
    loads.at(0).resolve(10);
    // Age counts from the value's arrival, not from the request: 399 seconds after the first get
    // the value is still held, and 300 seconds after resolving it is gone, even though it was read
    // in between.
    clock.advance(299);
    EXPECT_EQ(cache->get(1).result(), 10);
    clock.advance(1);
    EXPECT_TRUE(cache->get(1).isPending());
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(CacheTest, RemembersAFailureAndDropsAnInvalidatedLoad) {
    const auto cache = loadingByHand().build();
    std::ignore = cache->get(1);
    loads.at(0).reject(Exception("down"));
    EXPECT_EQ(cache->get(1).error().message(), "down");

    cache->invalidate(1);
    const auto orphan = cache->get(1);
    cache->invalidate(1);
    cache->set(1, 5);
    // The invalidated load still answers whoever held its promise, but its 10 must not replace the
    // 5 set meanwhile.
    loads.at(1).resolve(10);
    EXPECT_EQ(orphan.result(), 10);
    EXPECT_EQ(cache->get(1).result(), 5);
}

TEST_F(CacheTest, EvictsTheLeastRecentlyUsedQuarter) {
    const auto cache = CacheBuilder<int, int>().setEvictionPolicy(LRU_POLICY(8)).build();
    for (int key = 0; key < 8; ++key) cache->set(key, key);
    std::ignore = cache->get(0);
    // The ninth key exceeds the limit of 8 and a quarter, two entries, goes. Reading key 0 made it
    // recent, so 1 and 2 are the oldest.
    cache->set(8, 8);
    for (int key = 0; key <= 8; ++key) EXPECT_EQ(cache->get(key).isRejected(), key == 1 || key == 2) << key;
    EXPECT_EQ(cache->get(1).error().message(), "Value not found for key 1 and no loader was specified");
}

TEST_F(CacheTest, SendsABatchWhenItIsFullOrOldAndNeverTwice) {
    std::vector<std::vector<int>> batches;
    const auto loadBatch = [&](const std::vector<int>& keys) {
        batches.push_back(keys);
        return Promise<Values>::resolved({{1, 10}, {3, 30}});
    };
    const auto cache = CacheBuilder<int, int>().setBatchLoader({noOwner, loadBatch}, 0.2f, 2).build();
    const auto chained = cache->get(1).then(noOwner, [cache] { return cache->get(3); });
    // The second key fills the batch, which is sent inside this call; no frame has run yet. Key 3
    // is alone in the next batch and has to wait out the 0.2 seconds.
    EXPECT_EQ(cache->get(2).error().message(), "Key not returned in batch for key 2");
    runSeconds(0.15);
    EXPECT_THAT(batches, ElementsAre(ElementsAre(1, 2)));
    EXPECT_EQ(await(chained, 0.1), 30);
    runSeconds(1);
    EXPECT_THAT(batches, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
}

} // namespace
} // namespace tidelark
