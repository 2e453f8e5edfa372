// Turns a template file into a Draft, by following `use`, `model`, `children` and `parts`.
#pragma once

#include "tools/content/content_problems.h"
#include "tools/content/templates/draft.h"

namespace tidelark {

class ContentCatalog;

class DraftComposer {
public:
    DraftComposer(const ContentCatalog& catalog, ContentProblems& problems) : _catalog(catalog), _problems(problems) {}

    Draft compose(const Yaml& document, std::string name);

private:
    /// One use of one file.
    struct Scope {
        /// Holds the `define` section that a `use` looks at first.
        const Yaml* document;
        DraftNode* slot = nullptr;
    };

    void applyDefinition(DraftNode& node, const Yaml& definition, const Yaml& document, const Yaml& arguments);
    void apply(DraftNode& node, const Yaml& written, Scope& scope);
    void applyUse(DraftNode& node, const Yaml& written, const Scope& scope);
    void applyMember(DraftNode& node, const Yaml& member, Scope& scope);
    void applyComponent(DraftNode& node, const Yaml& written);
    void applyPart(DraftNode& node, const Yaml& written, Scope& scope);
    void addChild(DraftNode& parent, const Yaml& written, Scope& scope);
    void applyModel(DraftNode& node, const Yaml& path);
    void remove(DraftNode& node);

    const ContentCatalog& _catalog;
    ContentProblems& _problems;
    Draft _draft;
    std::vector<const Yaml*> _definitionsInUse;
};

} // namespace tidelark
