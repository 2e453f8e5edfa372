/*
 * Times building a tree of 500 groups of 100 nodes and destroying it, with a frame run after each
 * destruction inside the timed loop.
 */
#include "bench/figure.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace tidelark {
namespace {

void createAndDestroyNodes(benchmark::State& state) {
    constexpr int groupCount = 500, groupSize = 100;
    Runtime runtime;
    for (auto _ : state) {
        const auto world = Node::create("World");
        for (int group = 0; group < groupCount; ++group) {
            const auto parent = Node::create("Group", world);
            for (int member = 0; member < groupSize; ++member) Node::create("Member", parent);
        }
        world->destroy();
        runtime.frame(1.0 / 60);
    }
    // The members alone are counted, 50,000 a pass; the world and its groups add 501 nodes to the
    // work but not to the count.
    state.SetItemsProcessed(state.iterations() * groupCount * groupSize);
}

BENCHMARK(createAndDestroyNodes);
const Figure figure("node_ns", [] { return nanosecondsPerItem("createAndDestroyNodes"); });

} // namespace
} // namespace tidelark
