// A bundle manifest from the content host, or as kept on the device. Its names must never lead out of the bundles.
#include "assets/asset_paths.h"
#include "assets/bundles/bundle_manifest.h"
#include "engine/json/serializer.h"
#include "tests/support/test_platform.h"

namespace tidelark {
namespace {

// Puts each kind of question to the manifest. Most answers are dropped, since the point is that
// asking does not crash; a path outside the bundle folder aborts.
void query(const BundleManifest& manifest) {
    const Path folder = AssetPaths::bundleFolder();
    for (const std::string& name : manifest.bundleNames()) {
        if (const auto path = AssetPaths::findDownloadedBundlePath(name)) {
            const auto inside = path->lexically_normal().lexically_relative(folder);
            // A name such as `../x` gives a relative path whose first part is `..`; an empty
            // result means that no relative path exists.
            if (inside.empty() || *inside.begin() == "..") std::abort();
        }
        manifest.getBundleSize(name);
        AssetPaths::createBundleUrl(name);
    }
    for (const auto& [asset, bundle] : manifest.assetToBundleMap) manifest.getDependenciesForAssetPath(asset);
    // Compared with itself and with an empty manifest, the two extremes of overlap.
    manifest.itemsNotPresentInMyBundles(manifest);
    manifest.itemsNotPresentInMyBundles(BundleManifest());
}

} // namespace
} // namespace tidelark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tidelark;
    static TestPlatform platform;
    const Path file = AssetPaths::createLocalManifestPath();
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, {reinterpret_cast<const char*>(data), size});
    const auto manifest = BundleManifest::loadManifestFile(file);
    query(*manifest);
    // What was loaded from damaged input must also survive being written and read back.
    manifest->saveManifest(file);
    query(*BundleManifest::loadManifestFile(file));
    return 0;
}
