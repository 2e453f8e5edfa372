// tidelark-drive: the real game, played by a script. See docs/journeys.md.
#include "app/command_line.h"
#include "platform/log.h"
#include "tools/drive/report.h"
#include "tools/drive/step.h"

using namespace tidelark;

namespace {

// Returns the process's exit code. The script and the journey are made outside the `try`, so what
// their constructors throw goes to `main`, which prints the message alone: there is no journey yet
// to report on.
int play(const Path& file, const JourneyOptions& options) {
    Script script(file, TIDELARK_TESTS_FOLDER "/journeys/steps");
    Journey journey(options);
    try {
        // An empty list of words marks the end of the script.
        for (auto words = script.nextStep(); !words.empty(); words = script.nextStep()) {
            logInfo("> {}", fmt::join(words, " "));
            // The lane is chosen anew for each step, so after `as NAME` the next step runs on that
            // game's lane.
            journey.onCurrentLane([&] { Step::run(journey, words); });
            // Raises what was reported but not thrown, while `script.place()` still stands at the
            // step that caused it.
            journey.failOnReportedError();
            std::fflush(stdout);
        }
        journey.quitGames();
        // Again, for errors reported while the games ended.
        journey.failOnReportedError();
        writeContactSheet(journey);
        return EXIT_SUCCESS;
    } catch (...) {
        // Taken on the thread that caught it: the report may be made on another game's lane, where
        // no exception is being handled.
        const Error error = Error::current();
        std::string report;
        journey.playAs(journey.failedGame(), [&] { report = failureReport(journey, script.place(), error); });
        fmt::print(stderr, "{}", report);
        writeContactSheet(journey);
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Tidelark by a script.");
    Path script;
    JourneyOptions options;
    bool verbose = false;
    commandLine.add_option("script", script, "The journey; - reads standard input")->required();
    // Comes before `--wire-log` and `--player`, whose `excludes` looks up `--config-url` by name
    // and throws if it has not been added.
    addLaunchOptions(commandLine, options.launch);
    // Not the machine's locale: a journey reads the same texts wherever it runs.
    options.launch.settings.language = "en";
    commandLine.add_option("--language", options.launch.settings.language, "The device's language, such as de")
        ->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Seeds the game and the server");
    commandLine.add_flag("--window", options.window, "Shows the game, at its real speed");
    commandLine.add_option("--wire-log", options.wireLog, "Writes a JSON line for each message")
        ->excludes("--config-url");
    commandLine.add_option("--player", options.player, "A prepared account from tests/players")
        ->excludes("--config-url");
    commandLine.add_option("--shots", options.shotFolder,
                           "The folder for pictures, else tidelark-shots in the temporary folder");
    commandLine.add_option("--sheet", options.contactSheet, "Also tiles the pictures into this one, smaller");
    commandLine.add_flag("-v,--verbose", verbose, "Logs every step, and all that the game logs");
    commandLine
        .add_flag_callback(
            "--steps",
            [] {
                fmt::print("{}\n", Step::help());
                // Thrown during parsing, before the required script is checked for, so `--steps`
                // works alone; CLI11_PARSE turns it into exit code 0.
                throw CLI::Success();
            },
            "Lists the steps")
        ->trigger_on_parse();
    CLI11_PARSE(commandLine, argc, argv);

    options.remoteServer = commandLine.count("--config-url") > 0;
    setConsoleLogLevel(verbose ? LogLevel::Debug : LogLevel::Warning);
    try {
        return play(script, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
