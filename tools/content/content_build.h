// One run of the content build, after the bake: templates, data assets, language files and the release.
#pragma once

#include "tools/content/catalog.h"
#include "tools/content/inspection.h"

namespace tidelark {

class OutputTree;

class ContentBuild {
public:
    /// Whatever is sound is written even when something else is not.
    void buildGame();
    void buildTestContent();

    const Problems& problems() const { return _problems; }
    const Usage& usage() const { return _usage; }

private:
    void compile(const Catalog::Unit& unit, OutputTree& tree);
    void finish(OutputTree& tree, const ContentFolders& folders) const;

    Catalog _catalog;
    Problems _problems;
    Usage _usage;
};

} // namespace tidelark
