// Where downloaded content lies on the device and on the content host.
#pragma once

#include "platform/files.h"

namespace tidelark {

struct AssetPaths {
    static constexpr std::string_view assetBundleFilename = "manifest.json";

    static std::string getPlatform() { return "android"; }
    static Path persistentDataPath();
    static Path assetDataPath() { return persistentDataPath() / "DownloadedAssets"; }
    static Path persistentLocFilesPath();
    static Path downloadedBundlesPath() { return assetDataPath() / "DownloadedBundles"; }
    static Path bundleFolder() { return downloadedBundlesPath() / getPlatform(); }

    /// Names come from a downloaded manifest: one that would leave the bundle folder has no path.
    static std::optional<Path> findDownloadedBundlePath(std::string_view name);
    /// Throws IoError for such a name.
    static Path getDownloadedBundlePath(std::string_view name);
    static Path createLocalManifestPath() { return bundleFolder() / assetBundleFilename; }

    static std::string createBundleUrl(std::string_view name);
    static std::string createManifestUrl(std::string_view name);

    /// Not those in its subfolders. None when there is no such folder.
    static std::vector<Path> filesIn(const Path& folder);

    // These three throw what the file system reports.
    static void deleteDownloadedAssets();
    static void deleteCachedLocFiles();
    static void deleteAssetBundles();
};

} // namespace tidelark
