/*
 * Finds, loads and caches assets by resource path. A lookup strips a loader's extension, searches
 * the cache under the pair of loader and path, and only then opens files, in the folders first and
 * the mounted archives second. The bytes go to the loader, whose result is cached with the archive
 * it came from, so that unmounting can drop both. A loader may ask for further assets while it
 * runs, so the keys being loaded form a stack, and a repeated key throws instead of recursing
 * forever.
 */
#include "engine/content/resource_store.h"

#include "engine/object/containers.h"
#include "engine/object/scope_guard.h"
#include "platform/platform.h"

#include <fmt/ranges.h>

#include <set>

namespace tidelark {
namespace {

// Strips one extension at most: for a loader that lists ".png", "coin.png" gives "coin", and
// "coin" stays as it is. The result is a view into `path` and must not outlive its text.
std::string_view withoutExtension(std::string_view path, const AssetLoaderBase& loader) {
    for (const std::string& extension : loader.extensions())
        if (path.ends_with(extension)) return path.substr(0, path.size() - extension.size());
    return path;
}

} // namespace

ResourceStore& ResourceStore::instance() {
    // Each thread has its own store, so a folder added or an asset loaded on one thread is unknown
    // to another.
    static thread_local ResourceStore store;
    return store;
}

void ResourceStore::unmount(const Archive& archive) {
    std::erase(_archives, &archive);
    // Drops only the cache's references. An asset that is still held elsewhere lives on.
    std::erase_if(_loaded, [&](const auto& entry) { return entry.second.archive == &archive; });
}

Ref<Asset> ResourceStore::find(const std::type_info& type, std::string_view path) {
    const auto loaders = AssetLoaderBase::loadersOf(type);
    for (const AssetLoaderBase* loader : loaders) {
        // The cache is searched for every loader before any file is opened, so an asset cached by
        // a later loader wins over a file that an earlier one could read.
        const auto known = _loaded.find({loader, std::string(withoutExtension(path, *loader))});
        if (known != _loaded.end()) return known->second.asset;
    }
    for (const AssetLoaderBase* loader : loaders)
        if (Ref<Asset> asset = loadWith(*loader, withoutExtension(path, *loader))) return asset;
    return nullptr;
}

std::vector<std::string> ResourceStore::builtInPaths(const std::type_info& type) const {
    // The set sorts the paths and merges duplicates, such as one name found in two folders or
    // under two extensions.
    std::set<std::string> paths;
    const auto loaders = AssetLoaderBase::loadersOf(type);
    for (const Path& folder : folders()) {
        std::error_code failed;
        // Errors are reported through `failed` and do not throw: a folder that cannot be opened is
        // passed over, and a failed step ends the walk of that folder alone.
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, failed);
             !failed && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failed)) {
            if (!entry->is_regular_file(failed)) continue;
            // Forward slashes on every platform, to match the form of resource paths.
            const std::string file = entry->path().lexically_relative(folder).generic_string();
            for (const AssetLoaderBase* loader : loaders)
                for (const std::string& extension : loader->extensions())
                    if (file.ends_with(extension)) paths.insert(file.substr(0, file.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

bool ResourceStore::isLoaded(const std::type_info& type, std::string_view path) const {
    return std::ranges::any_of(AssetLoaderBase::loadersOf(type), [&](const AssetLoaderBase* loader) {
        return _loaded.contains({loader, std::string(withoutExtension(path, *loader))});
    });
}

Ref<Asset> ResourceStore::loadWith(const AssetLoaderBase& loader, std::string_view path) {
    // "ui/atlas#coin" opens "ui/atlas" plus an extension and asks for the part "coin". Without a
    // '#', `mark` is the path's length, and the second min keeps substr in range, which leaves the
    // part empty.
    const size_t mark = std::min(path.find('#'), path.size());
    AssetSource source{.path = std::string(path.substr(0, mark)),
                       .part = std::string(path.substr(std::min(mark + 1, path.size())))};
    for (const std::string& extension : loader.extensions()) {
        std::optional<File> file = open(source.path + extension, loader.readsFile(extension));
        if (!file) continue;
        source.extension = extension;
        source.bytes = std::move(file->bytes);
        // The key keeps the part, so two parts of one file are cached as two assets.
        const Key key{&loader, path};
        const Ref<Asset> asset = decode(key, source);
        // A loader that returns nothing lets the next extension be tried, while one that throws
        // ends the search.
        if (!asset) continue;
        // "ui/atlas#coin" is named "coin". With no separator, npos + 1 wraps to 0 and the whole
        // path is the name.
        if (asset->name.empty()) asset->name = path.substr(path.find_last_of("/#") + 1);
        _loaded[key] = {asset, file->archive};
        return asset;
    }
    return nullptr;
}

Ref<Asset> ResourceStore::decode(const Key& key, AssetSource& source) {
    // If a needs b and b needs a, the second request for a finds its key here. The error then
    // gains the name of each file on its way out through the catch below.
    if (contains(_loading, key)) throw IoError(fmt::format("{} needs itself", key.second));
    _loading.push_back(key);
    // Pops on return and on throw alike. Nested loads finish first, so the last key is this one.
    const ScopeGuard finished([this] { _loading.pop_back(); });
    try {
        return key.first->load(source);
    } catch (const std::exception& error) {
        throw IoError(fmt::format("Cannot load {}{}: {}", source.path, source.extension, error.what()));
    }
}

std::optional<std::string> ResourceStore::read(std::string_view file) const {
    std::optional<File> found = open(file);
    if (!found) return std::nullopt;
    return std::move(found->bytes);
}

std::optional<ResourceStore::File> ResourceStore::open(std::string_view file, bool read) const {
    for (const Path& folder : folders()) {
        const std::optional<Path> path = safeJoin(folder, file);
        // A name that cannot be joined ends the whole search, archives included.
        if (!path) return std::nullopt;
        // A file in a folder hides one of the same name in an archive. Its null archive keeps it
        // cached through any unmount.
        if (std::error_code ignored; is_regular_file(*path, ignored)) return File{read ? readFile(*path) : ""};
    }
    for (const Archive* archive : _archives)
        if (archive->contains(file)) return File{read ? archive->read(file) : "", archive};
    return std::nullopt;
}

std::vector<Path> ResourceStore::folders() const {
    // The shipped folder comes first, so added folders can supply new files but not replace its
    // own.
    const Path shipped = Platform::isInstalled() ? platform().settings.contentFolder : LaunchSettings().contentFolder;
    std::vector<Path> all{shipped / "resources"};
    for (const Path& folder : _extraFolders) all.push_back(folder / "resources");
    return all;
}

std::string ResourceStore::describeSearch(const std::vector<std::string>& files) const {
    std::vector<std::string> tried;
    for (const Path& folder : folders())
        for (const std::string& file : files) tried.push_back(folder.string() + "/" + file);
    return fmt::format("tried {} and {} open bundles", fmt::join(tried, ", "), _archives.size());
}

void ResourceStore::releaseUnused() {
    // Freeing one asset can leave those that it used unused.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.asset.lifetime()->strongCount == 1; })) {
    }
}

void ResourceStore::clear() {
    // Folders and mounted archives stay, so later lookups load afresh.
    _loaded.clear();
}

} // namespace tidelark
