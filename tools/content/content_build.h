// One run of the content build, after the bake: templates, data assets, language files and the release.
#pragma once

#include "tools/content/content_catalog.h"
#include "tools/content/inspection.h"

namespace tidelark {

class OutputTree;

class ContentBuild {
public:
    /// Whatever is sound is written even when something else is not.
    void buildGame();
    void buildTestContent();

    const ContentProblems& problems() const { return _problems; }
    const WiringUsage& usage() const { return _usage; }

private:
    void compile(const ContentCatalog::Unit& unit, OutputTree& tree);
    void finish(OutputTree& tree, const ContentFolders& folders) const;

    ContentCatalog _catalog;
    ContentProblems _problems;
    WiringUsage _usage;
};

} // namespace tidelark
