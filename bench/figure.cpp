#include "bench/figure.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <map>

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

} // namespace

Figure::Figure(std::string name, double (*measure)()) {
    figures().emplace(std::move(name), measure);
}

void Figure::printAll() {
    for (const auto& [name, measure] : figures()) fmt::print("{} {:.2f}\n", name, measure());
}

double nanosecondsPerItem(const std::string& benchmarkName) {
    // Other work on the machine only ever adds time, so the best of a few runs is the truest.
    double best = INFINITY;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Run run = runOnce(benchmarkName);
        const auto rate = run.counters.find("items_per_second");
        const double seconds =
            rate != run.counters.end() ? 1 / rate->second : run.cpu_accumulated_time / double(run.iterations);
        best = std::min(best, seconds * 1e9);
    }
    return best;
}

double counterOf(const std::string& benchmarkName, const std::string& counter) {
    return runOnce(benchmarkName).counters.at(counter);
}

} // namespace tidelark
