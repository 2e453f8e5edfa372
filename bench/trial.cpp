/*
 * Registers trials by name and runs them in one of two ways: here, printing a line for each
 * reading, or in a new tidelark-bench process whose printed lines are parsed back into readings.
 * The two ways must agree on that line format.
 */
#include "bench/trial.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace tidelark {
namespace {

// Built on first use, so trials defined in other source files can register during static
// initialization, whichever file is initialized first.
std::map<std::string, Trial::Function>& trials() {
    static std::map<std::string, Trial::Function> byName;
    return byName;
}

bool runProgram(std::vector<std::string> words, const Path& output, const Path& errors) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // These pointers lead into the strings of words, which must stay unchanged until the program
    // has been spawned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);

    int status = 0;
    // A status of 0 means a normal exit with code 0, so a nonzero code or death by a signal counts
    // as failure.
    return started && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Trial::Trial(std::string name, Function function) : _name(std::move(name)) {
    // If two trials share a name, emplace keeps the first.
    trials().emplace(_name, function);
}

Trial::Readings Trial::runInNewProcess(const Arguments& arguments, std::string* log) const {
    const TemporaryFolder folder;
    const Path output = folder.path() / "output", errors = folder.path() / "errors";
    std::vector<std::string> words{executableFolder() / "tidelark-bench", "--trial", _name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    if (!runProgram(std::move(words), output, errors)) {
        std::string report;
        // With a null character as the delimiter, getline takes the whole file, line breaks
        // included.
        std::getline(std::ifstream(errors), report, '\0');
        throw InvalidOperation(fmt::format("The trial {} failed\n{}", _name, report));
    }
    if (log) std::getline(std::ifstream(errors), *log, '\0');

    Readings readings;
    std::ifstream lines(output);
    // A line "p99_ms 12.500" sets readings["p99_ms"] to 12.5, and the loop ends when no further
    // name can be read.
    for (std::string name; lines >> name;) lines >> readings[name];
    return readings;
}

double Trial::reading(const std::string& name) const {
    // The trial runs at the first request and its readings are kept for later ones; a name it did
    // not print makes at() throw.
    if (_readings.empty()) _readings = runInNewProcess();
    return _readings.at(name);
}

void Trial::runHere(const std::string& name, const Arguments& arguments) {
    const auto trial = trials().find(name);
    if (trial == trials().end()) throw InvalidArgument(fmt::format("There is no trial named {}", name));
    // Three decimals are all that a reading keeps when another process parses it: 0.12345 arrives
    // as 0.123.
    for (const auto& [reading, value] : trial->second(arguments)) fmt::print("{} {:.3f}\n", reading, value);
}

} // namespace tidelark
