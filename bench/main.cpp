/*
 * Prints the headline figures, runs one trial in this process or runs the registered benchmarks,
 * as the arguments ask. The exit status is 0 on success, 2 for arguments that nothing recognizes
 * and 1 for an exception.
 */
#include "bench/figure.h"
#include "bench/trial.h"
#include "platform/log.h"

namespace {

void printHelp() {
    fmt::print("tidelark-bench --summary   prints one \"name value\" line for each headline figure\n"
               "tidelark-bench --trial fight|duel|tour|list|restarts|start|start_full   plays the game for some of "
               "them, and tells more\n\n");
    benchmark::PrintDefaultHelp();
}

} // namespace

int main(int argc, char** argv) try {
    tidelark::setConsoleLogLevel(tidelark::LogLevel::Warning);
    // Takes the flags it knows out of argv, so the counts checked below cover only what is left.
    benchmark::Initialize(&argc, argv, printHelp);
    if (argc == 2 && std::string_view(argv[1]) == "--summary") tidelark::Figure::printAll();
    else if (argc >= 3 && std::string_view(argv[1]) == "--trial")
        tidelark::Trial::runHere(argv[2], {argv + 3, argv + argc});
    else if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& error) {
    tidelark::logError("{}", error.what());
    return 1;
}
