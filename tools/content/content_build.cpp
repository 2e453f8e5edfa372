/*
 * Turns a content folder into compiled files. The catalog reads the sources and hands back units,
 * each unit is compiled into an output tree, and problems gather in one list for the whole run.
 * Compiling starts after the catalog has read the whole folder, because a template can name things
 * from files read later. The tree is finished and stamped only while that list is empty.
 */
#include "tools/content/content_build.h"

#include "tools/common/disk.h"
#include "tools/common/output_tree.h"
#include "tools/content/bundles/release.h"
#include "tools/content/templates/template_compiler.h"

#include <fmt/format.h>

namespace tidelark {

void ContentBuild::buildGame() {
    const ContentFolders folders = ContentFolders::ofGame();
    OutputTree tree(folders.source, folders.output, "content");
    for (const ContentCatalog::Unit& unit : _catalog.add(folders, _problems)) compile(unit, tree);
    for (const std::string_view language : TextTables::LANGUAGES)
        tree.put(fmt::format("resources/Data/Localization/{}.lang", language), "the texts",
                 _catalog.texts().tableOf(language).toString());
    finish(tree, folders);
    buildRelease(folders.output);
}

void ContentBuild::buildTestContent() {
    // The units returned for the game are dropped: its files are read here just so that test
    // content can name them.
    _catalog.add(ContentFolders::ofGame(), _problems);
    const ContentFolders folders = ContentFolders::ofTests();
    OutputTree tree(folders.source, folders.output, "content");
    for (const ContentCatalog::Unit& unit : _catalog.add(folders, _problems)) compile(unit, tree);
    finish(tree, folders);
}

void ContentBuild::compile(const ContentCatalog::Unit& unit, OutputTree& tree) {
    // A fresh list for each unit, so that a mistake in an earlier one does not keep this one from
    // being written.
    ContentProblems problems;
    const CompileContext context{_catalog, problems, _usage, _catalog.bundleOf(unit.file)};
    const std::filesystem::path file = unit.file;
    const Json compiled = file.extension() == ".asset" ? compileDataAsset(*unit.document, context)
                                                       : compileTemplate(*unit.document, file.stem(), context);
    if (problems.empty())
        problems.guard([&] { tree.put(tree.placeOfResource(unit.file), *unit.document->file, compiled.toString()); });
    for (const std::string& message : problems.messages()) {
        const bool isElsewhere = !message.starts_with(*unit.document->file);
        _problems.add(message, isElsewhere ? fmt::format(" (as used by {})", file.stem().string()) : "");
    }
}

void ContentBuild::finish(OutputTree& tree, const ContentFolders& folders) const {
    if (!_problems.empty()) return;
    tree.finish();
    writeStamp(folders.output / ".compiled", std::array{folders.source, ContentFolders::ofGame().source});
}

} // namespace tidelark
