// Which bundles a release has, how big they are, what they hold and which others they need. Names and keys are in
// lower case, and every lookup lower-cases what it is asked.
#pragma once

#include "core/events/event_hub_event.h"
#include "engine/object/containers.h"
#include "platform/files.h"

namespace tidelark {

using BundleNames = std::vector<std::string>;

struct BundleEntry {
    std::string entryName;
    /// A download is complete only at exactly this many bytes.
    std::int64_t size = 0;
    std::vector<std::string> assets;
    /// Direct and indirect.
    BundleNames dependencies;
};

struct BundleManifest {
    /// Above zero in a usable manifest.
    int manifestId = 0;
    std::string gitHash = "NONE";
    OrderedMap<std::string, BundleEntry> deployedBundles;
    OrderedMap<std::string, std::string> assetToBundleMap;

    /// A cleared manifest when the file is missing or unreadable.
    static Ref<BundleManifest> loadManifestFile(const Path& path);
    static Task<int> downloadReleasedBundleManifestId(std::string url);
    static Task<Ref<BundleManifest>> loadManifestUrl(std::string url);
    /// Describes the bundles in `directory` that the content build's catalog, `file`, lists.
    static Ref<BundleManifest> loadEngineManifest(const Path& file, const Path& directory);

    void saveManifest(const Path& path) const;
    /// After reading: throws JsonError when an asset lies in a bundle that the manifest does not list.
    void checkBundlesListed() const;
    void clearManifest() { *this = {}; }

    bool hasBundleFor(std::string_view assetPath) const { return getBundlePath(assetPath).has_value(); }
    std::optional<std::string> getBundlePath(std::string_view assetPath) const;
    /// The asset's own bundle first. Empty for an asset that is in none.
    BundleNames getDependenciesForAssetPath(std::string_view assetPath) const;
    const BundleEntry* getDeployedBundleEntry(std::string_view name) const;
    std::int64_t getBundleSize(std::string_view name) const;
    BundleNames bundleNames() const;
    BundleNames itemsNotPresentInMyBundles(const BundleManifest& newList) const;
};

/// The server has announced a new release.
struct DLCManifestUpdatedEvent : EventHubEvent {};

} // namespace tidelark
