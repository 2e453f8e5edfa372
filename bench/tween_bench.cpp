/*
 * Times whole frames of a runtime that holds a thousand endless position tweens, and offers the
 * time per tween as a figure.
 */
#include "bench/figure.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace tidelark {
namespace {

void stepPositionTweens(benchmark::State& state) {
    constexpr int tweenCount = 1000;
    Runtime runtime;
    for (int i = 0; i < tweenCount; ++i)
        tweenPosition(Node::create("Mover"), Vector3(i, 1, 2), 2).loops(Tween::forever, LoopType::Yoyo);
    for (auto _ : state) runtime.frame(1.0 / 60);
    // Each frame counts as 1000 items, which turns time per frame into time per tween.
    state.SetItemsProcessed(state.iterations() * tweenCount);
}

BENCHMARK(stepPositionTweens);
const Figure figure("tween_step_ns", [] { return nanosecondsPerItem("stepPositionTweens"); });

} // namespace
} // namespace tidelark
