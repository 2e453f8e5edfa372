#include "bench/figure.h"
#include "platform/log.h"

namespace {

void printHelp() {
    fmt::print("tidelark-bench --summary   prints one \"name value\" line for each headline figure\n\n");
    benchmark::PrintDefaultHelp();
}

} // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, printHelp);
    if (argc == 2 && std::string_view(argv[1]) == "--summary") tidelark::Figure::printAll();
    else if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& error) {
    tidelark::logError("{}", error.what());
    return 1;
}
