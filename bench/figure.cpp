#include "bench/figure.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

namespace tidelark {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

std::map<std::string, double (*)()>& figures() {
    static std::map<std::string, double (*)()> byName;
    return byName;
}

struct RunCollector final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& reported) override {
        runs.insert(runs.end(), reported.begin(), reported.end());
    }

    std::vector<Run> runs;
};

Run runOnce(const std::string& name) {
    RunCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "^" + name + "$");
    if (collector.runs.empty() || collector.runs.front().error_occurred)
        throw InvalidOperation(fmt::format("The benchmark {} did not run", name));
    return collector.runs.front();
}

double nanosecondsOf(const Run& run) {
    const auto rate = run.counters.find("items_per_second");
    return 1e9 * (rate != run.counters.end() ? 1 / rate->second : run.cpu_accumulated_time / double(run.iterations));
}

/// The first run warms caches and the heap and is dropped. Other work on the machine only ever adds time, so the best
/// of the rounds after it is the truest time; a ratio's two sides run in turn, so that a change in the machine's speed
/// falls on both, and the middle ratio is neither a stall on one side nor on the other.
constexpr int roundCount = 5;

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
    return values[values.size() / 2];
}

} // namespace

Figure::Figure(std::string name, double (*measure)()) {
    figures().emplace(std::move(name), measure);
}

void Figure::printAll() {
    for (const auto& [name, measure] : figures()) fmt::print("{} {:.2f}\n", name, measure());
}

double nanosecondsPerItem(const std::string& benchmarkName) {
    runOnce(benchmarkName);
    double best = INFINITY;
    for (int round = 0; round < roundCount; ++round) best = std::min(best, nanosecondsOf(runOnce(benchmarkName)));
    return best;
}

double ratioOfNanosecondsPerItem(const std::string& benchmarkName, const std::string& baseName) {
    runOnce(benchmarkName);
    runOnce(baseName);
    std::vector<double> rounds;
    for (int round = 0; round < roundCount; ++round) {
        const double measured = nanosecondsOf(runOnce(benchmarkName));
        rounds.push_back(measured / nanosecondsOf(runOnce(baseName)));
    }
    return median(std::move(rounds));
}

double counterOf(const std::string& benchmarkName, const std::string& counter) {
    return runOnce(benchmarkName).counters.at(counter);
}

} // namespace tidelark
