/*
 * Works out where content lies on the device and at which URL it is found, and empties the local
 * folders. A bundle name becomes a path through safeJoin(), which yields nothing for a name that
 * leads out of the bundle folder.
 */
#include "assets/asset_paths.h"

#include "assets/asset_settings.h"
#include "core/localization/loc_manager.h"
#include "platform/platform.h"

namespace tidelark {

Path AssetPaths::persistentDataPath() {
    return platform().settings.dataFolder;
}

Path AssetPaths::persistentLocFilesPath() {
    return LocManager::persistedFolder();
}

std::optional<Path> AssetPaths::findDownloadedBundlePath(std::string_view name) {
    return safeJoin(bundleFolder(), name);
}

// The IoError is what openBundlesFor() catches, so a bad name there ends as a failed load.
Path AssetPaths::getDownloadedBundlePath(std::string_view name) {
    if (auto path = findDownloadedBundlePath(name)) return *path;
    throw IoError(fmt::format("The bundle name '{}' leaves the bundle folder", name));
}

// No separator is put after the base, so the setting has to end with its own slash.
std::string AssetPaths::createBundleUrl(std::string_view name) {
    return fmt::format("{}{}/{}", AssetSettings::assetUrlBase, getPlatform(), name);
}

std::string AssetPaths::createManifestUrl(std::string_view name) {
    return fmt::format("{}{}/{}", AssetSettings::assetUrlManifestBase, getPlatform(), name);
}

std::vector<Path> AssetPaths::filesIn(const Path& folder) {
    std::vector<Path> files;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

void AssetPaths::deleteDownloadedAssets() {
    for (const Path& file : filesIn(assetDataPath())) std::filesystem::remove(file);
}

void AssetPaths::deleteCachedLocFiles() {
    for (const Path& file : filesIn(persistentLocFilesPath())) std::filesystem::remove(file);
}

void AssetPaths::deleteAssetBundles() {
    // remove_all() counts the folder itself, so an existing but empty one gives 1, and 0 means
    // there was none.
    if (std::filesystem::remove_all(downloadedBundlesPath()) == 0)
        throw IoError(downloadedBundlesPath().string() + " does not exist");
}

} // namespace tidelark
