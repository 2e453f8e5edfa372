// The state behind resources.h and asset_bundle.h: where files are looked for, and what has been loaded.
#pragma once

#include "engine/content/archive.h"
#include "engine/content/asset.h"

#include <optional>

namespace tidelark {

class ResourceStore {
public:
    static ResourceStore& instance();

    void addFolder(Path contentFolder) { _extraFolders.push_back(std::move(contentFolder)); }
    void mount(const Archive& archive) { _archives.push_back(&archive); }
    /// Also forgets the assets that came from it.
    void unmount(const Archive& archive);

    Ref<Asset> find(const std::type_info& type, std::string_view path);
    /// The paths of the built-in files that a loader of `type` reads, bundles left out, in order and without their
    /// extensions. A file may still hold an asset of another class.
    std::vector<std::string> builtInPaths(const std::type_info& type) const;
    bool isLoaded(const std::type_info& type, std::string_view path) const;
    std::optional<std::string> read(std::string_view file) const;
    /// Every place in which these files are looked for, as text for an error.
    std::string describeSearch(const std::vector<std::string>& files) const;

    void releaseUnused();
    void clear();

private:
    struct File {
        std::string bytes;
        const Archive* archive = nullptr;
    };
    struct Loaded {
        Ref<Asset> asset;
        const Archive* archive = nullptr;
    };
    using Key = std::pair<const AssetLoaderBase*, std::string>;

    std::vector<Path> folders() const;
    /// Without `read`, only finds where the file lies, and leaves its bytes empty.
    std::optional<File> open(std::string_view file, bool read = true) const;
    Ref<Asset> loadWith(const AssetLoaderBase& loader, std::string_view path);
    Ref<Asset> decode(const Key& key, AssetSource& source);

    std::vector<Path> _extraFolders;
    std::vector<const Archive*> _archives;
    std::map<Key, Loaded> _loaded;
    std::vector<Key> _loading;
};

} // namespace tidelark
