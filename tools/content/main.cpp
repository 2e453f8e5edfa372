/*
 * Reads the options, then either describes classes and stops, or runs one build and prints what it
 * found: the unwired list to stdout, the problems to stderr. A build with problems returns 1, as
 * does an exception that reaches main.
 */
#include "engine/runtime/runtime.h"
#include "tools/content/content_build.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) try {
    using namespace tidelark;

    std::vector<std::string> classes;
    std::string filter;
    bool tests = false;
    CLI::App app("Checks and compiles the templates, data assets and texts, and makes the bundles.");
    app.add_option("--describe", classes, "Print the fields, events and methods of these classes, and stop");
    const auto* unwired =
        app.add_option("--unwired", filter, "List what no template wires, for classes with this text in their name")
            ->expected(0, 1);
    app.add_flag("--tests", tests, "Compile tests/content in place of the game's content");
    // Returns from main by itself on a wrong option or on --help.
    CLI11_PARSE(app, argc, argv);

    const Runtime runtime;
    for (const std::string& name : classes) fmt::print("{}", describeType(name));
    if (!classes.empty()) return 0;

    ContentBuild build;
    if (tests) build.buildTestContent();
    else build.buildGame();
    // True once the option was given, even without a text after it.
    if (*unwired) fmt::print("{}", build.usage().listUnwired(filter));
    for (const std::string& message : build.problems().messages()) fmt::print(stderr, "{}\n", message);
    return build.problems().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
