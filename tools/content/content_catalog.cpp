/*
 * Indexes what templates can name, and answers lookups while units are compiled. add() registers
 * the baked files, reads the kit values and then the sources, and last registers the units it
 * returns; the lookups count on that being finished. A second folder can be added, and its
 * definitions and resources replace earlier ones of the same name. Units point into `_definitions`
 * and `_assets`, whose elements stay in place as the containers grow, so units must not outlive
 * the catalog.
 */
#include "tools/content/content_catalog.h"

#include "engine/content/asset.h"
#include "engine/describe/type.h"
#include "tools/common/disk.h"
#include "tools/common/output_tree.h"
#include "tools/content/templates/expansion.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

std::vector<std::string> extensionsOf(const Type& type) {
    std::vector<std::string> extensions;
    for (const AssetLoaderBase* loader : AssetLoaderBase::loadersOf(*type.info))
        std::ranges::copy(loader->extensions(), std::back_inserter(extensions));
    return extensions;
}

std::string bareName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// A part exists only to be used by other templates.
bool isPart(const SourceFile& source, const Yaml& document) {
    return !source.isInResourcesFolder() && (source.name.starts_with("kit/") || document.find("params"));
}

} // namespace

std::vector<ContentCatalog::Unit> ContentCatalog::add(const ContentFolders& folders, ContentProblems& problems) {
    addBaked(folders.output);
    // Read first, since data assets can use them.
    if (const SourceFile values{folders.source / "kit/values.yaml"}; fs::exists(values.location))
        problems.guard([&] { _values = values.readYaml(); });

    std::vector<Unit> units;
    for (const SourceFile& source : sourceFilesIn(folders.source))
        problems.guard([&] { std::ranges::copy(addSource(source, problems), std::back_inserter(units)); });

    const OutputTree tree(folders.source, folders.output, "catalog");
    for (const Unit& unit : units) {
        // A data asset's single top-level key names its class. Any other shape leaves the type
        // null, which checkAsset() and namesOf() accept for whatever type has that extension.
        const bool isAsset = unit.file.ends_with(".asset") && unit.document->size() == 1;
        _resources[unit.file] = {tree.placeOfResource(unit.file), folders.output,
                                 isAsset ? Type::find(unit.document->items[0].key) : nullptr};
    }
    return units;
}

void ContentCatalog::addBaked(const fs::path& output) {
    for (const std::string_view area : {"resources", "bundled"}) {
        for (const fs::path& location : filesBelow(output / area)) {
            // What an earlier run compiled may have lost its source since.
            if (location.extension() == ".template" || location.extension() == ".asset") continue;
            const std::string place = location.string().substr(output.string().size() + 1);
            // Keys leave out the area, and the bundle's name too: `resources/Data/a.png` becomes
            // `Data/a.png`, and `bundled/shop/a.png` becomes `a.png`. A file directly in `bundled`
            // has no second slash, so npos + 1 wraps to 0 and the key is the whole place.
            const size_t start = area == "bundled" ? place.find('/', area.size() + 1) : area.size();
            _resources[place.substr(start + 1)] = {place, output};
        }
    }
}

std::vector<ContentCatalog::Unit> ContentCatalog::addSource(const SourceFile& source, ContentProblems& problems) {
    const std::string suffix = source.suffix();
    if (suffix == ".assets.yaml") return addList(source, ".asset");
    if (suffix == ".templates.yaml") return addList(source, ".template");
    if (suffix == ".asset.yaml") {
        const Yaml document = source.readYaml();
        return {
            {source.resourcePath() + ".asset", &_assets.emplace_back(expand(document, {}, _values, document.file))}};
    }
    if (suffix == ".texts.yaml") _texts.add(source.readYaml(), problems);
    if (source.name == "kit/colors.yaml") _colors = source.readYaml();

    const bool isTemplate = suffix == ".yaml" && !source.name.starts_with("data/") && source.name != "bundles.yaml" &&
                            source.name != "kit/colors.yaml" && source.name != "kit/values.yaml";
    if (!isTemplate) return {};
    // `kit/button.yaml` is defined as `kit/button`. A part is defined like any other template but
    // yields no unit.
    const Yaml& document = addDefinition(source.name.substr(0, source.name.size() - suffix.size()), source.readYaml());
    if (isPart(source, document)) return {};
    return {{source.resourcePath() + ".template", &document}};
}

std::vector<ContentCatalog::Unit> ContentCatalog::addList(const SourceFile& source, const std::string& extension) {
    const std::string path = source.resourcePath();
    // Entries become neighbours of their list: `sword` in a list at `Data/items` gives
    // `Data/sword.asset`. Without a slash the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const Yaml document = source.readYaml();
    std::vector<Unit> units;
    for (Yaml entry : expand(document, {}, _values, document.file)) {
        // Copied, since the entry is moved from below. A map names its entries by key, a list by
        // their `name`.
        const std::string name = document.isMap() ? entry.key : entry.at("name").text();
        entry.take("name");
        units.push_back({fmt::format("{}{}{}", folder, name, extension), &_assets.emplace_back(std::move(entry))});
    }
    return units;
}

const Yaml& ContentCatalog::addDefinition(const std::string& name, Yaml document) {
    return _definitions[name] = std::move(document);
}

// An exact path wins. Otherwise the text must be the end of one path, after a slash: `button`
// finds `kit/button` but not `kit/big_button`. The failing calls have to throw, since matches[0]
// needs a match.
const Yaml& ContentCatalog::definitionNamedBy(const Yaml& use) const {
    if (const auto exact = _definitions.find(use.text()); exact != _definitions.end()) return exact->second;
    const bool isBare = use.text() == bareName(use.text());
    std::vector<std::string> known, matches;
    for (const auto& [name, document] : _definitions) {
        known.push_back(isBare ? bareName(name) : name);
        if (name.ends_with("/" + use.text())) matches.push_back(name);
    }
    if (matches.empty()) use.failUnknown("template", use.text(), known);
    if (matches.size() > 1) use.fail(fmt::format("'{}' could be {}", use.text(), fmt::join(matches, " or ")));
    return _definitions.at(matches[0]);
}

// Tries the type's extensions in turn. A resource of an unrelated class is passed over, while one
// in another bundle fails at once, without a look at the remaining extensions.
void ContentCatalog::checkAsset(const Yaml& path, const Type& type, const std::string& bundle) const {
    // `atlas#coin` is looked up as `atlas`; without a `#` the whole text is used.
    const std::string name = path.text().substr(0, path.text().find('#'));
    for (const std::string& extension : extensionsOf(type)) {
        const auto found = _resources.find(name + extension);
        if (found == _resources.end() || (found->second.type && !found->second.type->derivesFrom(type))) continue;
        const std::string home = bundleOf(found->first);
        if (home.empty() || home == bundle) return;
        path.fail(fmt::format("'{}' is in the bundle {}, which may not be downloaded when this loads", name, home));
    }
    path.failUnknown(type.name, name, namesOf(type));
}

// Applies the class test of checkAsset() but not its bundle test, so assets in other bundles are
// listed too.
std::vector<std::string> ContentCatalog::namesOf(const Type& type) const {
    std::vector<std::string> names;
    for (const std::string& extension : extensionsOf(type))
        for (const auto& [file, resource] : _resources)
            if (file.ends_with(extension) && (!resource.type || resource.type->derivesFrom(type)))
                names.push_back(file.substr(0, file.size() - extension.size()));
    return names;
}

// The model must be in the index already, since at() throws std::out_of_range otherwise. Each
// resource keeps its own output folder because test content can name a model of the game.
std::string ContentCatalog::readModel(const Yaml& path) const {
    const Resource& resource = _resources.at(path.text() + ".glb");
    return readWholeFile(resource.outputFolder / resource.place);
}

void ContentCatalog::checkTextKey(const Yaml& key) const {
    if (!key.text().empty() && !_texts.contains(key.text())) key.failUnknown("text key", key.text(), _texts.keys());
}

// Empty for built-in files and for unknown ones alike. For `bundled/shop/a.png` the second path
// element gives `shop`.
std::string ContentCatalog::bundleOf(const std::string& file) const {
    const auto found = _resources.find(file);
    if (found == _resources.end() || !found->second.place.starts_with("bundled/")) return {};
    return *std::next(fs::path(found->second.place).begin());
}

} // namespace tidelark
