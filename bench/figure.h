// The headline figures that `tidelark-bench --summary` prints. Each is defined beside the benchmarks it comes from:
//
//     BENCHMARK(stepPositionTweens);
//     const Figure figure("tween_step_ns", [] { return nanosecondsPerItem("stepPositionTweens"); });
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace tidelark {

class Figure {
public:
    /// Define it at namespace scope.
    Figure(std::string name, double (*measure)());

    /// One "name value" line each, in order of name.
    static void printAll();
};

/// Runs the benchmark of that name ("scroll/100" for one with an argument) and gives its processor time for one item:
/// those of SetItemsProcessed, or else one iteration. After a run that is not counted, the best of several.
double nanosecondsPerItem(const std::string& benchmarkName);
/// The same for the first over the second, which run in turn: the median of the ratios of each round, so that a
/// change in the machine's speed falls on both sides of one ratio.
double ratioOfNanosecondsPerItem(const std::string& benchmarkName, const std::string& baseName);
/// Runs the benchmark and gives one of its counters.
double counterOf(const std::string& benchmarkName, const std::string& counter);

} // namespace tidelark
