// Everything that a template can name: other templates, assets, colours, kit values and text keys.
#pragma once

#include "tools/common/source_file.h"
#include "tools/content/content_folders.h"
#include "tools/content/texts/text_tables.h"

#include <list>

namespace tidelark {

struct Type;

class ContentCatalog {
public:
    /// A template or a data asset that is to be compiled.
    struct Unit {
        /// With the extension of the result: "ui_store.template".
        std::string file;
        const Yaml* document;
    };

    /// Reads a content folder, and what has been baked from it.
    std::vector<Unit> add(const ContentFolders& folders, ContentProblems& problems);
    /// Makes `document` available to `use`, under its path below the content folder without ".yaml".
    const Yaml& addDefinition(const std::string& name, Yaml document);

    /// By path, or by bare name when that is unique.
    const Yaml& definitionNamedBy(const Yaml& use) const;
    /// Fails unless `path` names an asset of this type that content in `bundle` (empty: built in) can count on.
    void checkAsset(const Yaml& path, const Type& type, const std::string& bundle) const;
    std::string readModel(const Yaml& path) const;
    void checkTextKey(const Yaml& key) const;
    std::string bundleOf(const std::string& file) const;

    const Yaml& colors() const { return _colors; }
    const Yaml& values() const { return _values; }
    const TextTables& texts() const { return _texts; }

private:
    struct Resource {
        /// Relative to `outputFolder`.
        std::string place;
        std::filesystem::path outputFolder;
        /// Of a data asset.
        const Type* type = nullptr;
    };

    void addBaked(const std::filesystem::path& output);
    std::vector<Unit> addSource(const SourceFile& source, ContentProblems& problems);
    std::vector<Unit> addList(const SourceFile& source, const std::string& extension);
    std::vector<std::string> namesOf(const Type& type) const;

    std::map<std::string, Yaml> _definitions;
    std::list<Yaml> _assets;
    std::map<std::string, Resource> _resources;
    Yaml _colors;
    Yaml _values;
    TextTables _texts;
};

} // namespace tidelark
