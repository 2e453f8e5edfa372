// A downloaded file of content. While it is open, its scenes load by name and its assets find each other by resource
// path, just as built-in ones do.
#pragma once

#include "engine/content/resources.h"

#include <map>
#include <memory>

namespace tidelark {

class Archive;

class AssetBundle : public Object {
public:
    /// The entry that lists a bundle's asset keys and scenes.
    static constexpr std::string_view INDEX_ENTRY = "bundle.index";

    /// Throws IoError for a missing or damaged file. The bundle stays open until it is unloaded or dropped.
    explicit AssetBundle(const std::filesystem::path& file);
    ~AssetBundle() override;

    /// The keys of the manifest, in lower case.
    std::vector<std::string> assetKeys() const;
    const std::vector<std::string>& sceneNames() const { return _sceneNames; }

    /// By asset key, in any letter case. Empty when there is none of this type; a damaged one throws IoError.
    template <class T>
    Ref<T> load(std::string_view key) const {
        return as<T>(load(typeid(T), key));
    }
    Ref<Asset> load(const std::type_info& type, std::string_view key) const;
    /// Whether any load, also of a scene or of something that another bundle needs, has met a damaged entry.
    bool provedDamaged() const;

    /// Assets that are still in use live on; all others are freed.
    void unload();
    static void unloadAll();

private:
    std::unique_ptr<Archive> _archive;
    std::map<std::string, std::string> _pathByKey;
    std::vector<std::string> _sceneNames;
};

} // namespace tidelark
