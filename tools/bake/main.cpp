/*
 * Reads the four folders from the command line, runs the bake and turns its messages into the exit
 * code.
 */
#include "tools/bake/core/baker.h"
#include "tools/common/disk.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) try {
    using namespace tidelark;

    BakeFolders folders;
    CLI::App app("Makes the pictures, models, sounds and tables of a content folder.");
    app.add_option("--project", folders.project, "The root of the source tree")->required();
    app.add_option("--source", folders.source, "The content folder, relative to the root")->required();
    app.add_option("--output", folders.output, "Where the results go")->required();
    app.add_option("--cache", folders.cache, "Where results are kept between runs")->required();
    CLI11_PARSE(app, argc, argv);
    // Joining paths lets an absolute `--source` replace the project folder instead of being
    // appended to it.
    folders.source = folders.project / folders.source;

    const auto errors = bake(folders);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    if (!errors.empty()) return 1;
    // Reached only when no source failed, so a failed run does not renew the stamp.
    writeStamp(folders.output / ".baked", std::array{folders.source});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
