/*
 * Reads, builds, saves and queries the list of bundles in a release. A manifest comes from a
 * stored file, from the content host or from the catalog of a content build. A lookup goes in two
 * steps, from the asset's path to a bundle name in assetToBundleMap and from there to the entry in
 * deployedBundles, so the two maps must agree. A stored file that cannot be read gives an empty
 * manifest, while a failed download throws to whoever awaits it.
 */
#include "assets/bundles/bundle_manifest.h"

#include "assets/asset_settings.h"
#include "connection/http/send_http.h"
#include "engine/content/asset_bundle.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "engine/strings/strings.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE(BundleEntry) {
    FIELDS(entryName, size, assets, dependencies);
}

// These fields make up the format of both the saved and the downloaded manifest. The asset map's
// key differs from its member's name, so the two can't be swapped for one another.
DESCRIBE(BundleManifest) {
    FIELDS(manifestId, gitHash, deployedBundles);
    FIELD_AS(assetToBundleMap, "assetToBundle");
    AFTER_READ(checkBundlesListed);
}

namespace {

constexpr double requestTimeoutSeconds = 60;

Task<HttpResponse> fetch(const std::string& url) {
    return sendHttp({.url = url, .timeoutSeconds = requestTimeoutSeconds});
}

Exception fetchFailure(std::string_view problem, const HttpResponse& response) {
    // A status of zero is left blank in the message.
    const auto status = response.status ? std::to_string(response.status) : "";
    return Exception(fmt::format("AssetManager: BundleManifest: {}. status code {}", problem, status));
}

void addBuiltBundle(BundleManifest& manifest, const Path& file, const std::string& name, BundleNames dependencies) {
    // Opening the bundle and reading its size come first, so that a failure there leaves the
    // manifest unchanged.
    const auto bundle = makeRef<AssetBundle>(file);
    BundleEntry entry{name, std::int64_t(file_size(file)), bundle->assetKeys(), std::move(dependencies)};
    for (const auto& scene : bundle->sceneNames()) entry.assets.push_back(toLower(scene));
    // Must run before the next statement, which moves the entry and its list of assets away.
    // Scenes are included, since their names were added to that list.
    for (const auto& key : entry.assets) manifest.assetToBundleMap[key] = toLower(name);
    manifest.deployedBundles[name] = std::move(entry);
}

} // namespace

Ref<BundleManifest> BundleManifest::loadManifestFile(const Path& path) {
    try {
        if (const auto text = readFileIfExists(path))
            return makeRef<BundleManifest>(fromJsonText<BundleManifest>(*text));
    } catch (const Exception& error) {
        logDebug("BundleManifest: starting without {}: {}", path.string(), error.what());
    }
    // Reached for a missing file as well as a failed read. The new manifest has id 0, which marks
    // it as not usable.
    return makeRef<BundleManifest>();
}

// Every lookup of an asset's bundle relies on it, so a damaged or hostile manifest is refused as unreadable.
void BundleManifest::checkBundlesListed() const {
    // Only the map from assets to bundles is checked, not the dependencies that the entries name.
    for (const auto& [asset, bundle] : assetToBundleMap)
        if (!deployedBundles.contains(bundle))
            throw JsonError(fmt::format("The asset {} lies in {}, which is no bundle of the manifest", asset, bundle));
}

void BundleManifest::saveManifest(const Path& path) const {
    writeFileAtomically(path, toJsonText(*this, JsonOptions::indented()));
}

Task<int> BundleManifest::downloadReleasedBundleManifestId(std::string url) {
    const auto response = co_await fetch(url);
    if (!response.succeeded())
        throw fetchFailure("Some error happened and we couldnt load the manifest id file", response);
    const auto id = parseInt(response.body);
    // A successful response can still hold something other than a number, such as a web page. The
    // message then carries that response's status, for example 200.
    if (!id) throw fetchFailure("Failed to parse a number for the released bundle manifest", response);
    co_return *id;
}

// The address is taken by value because the message after the wait still needs it, when the
// caller's string may be gone.
Task<Ref<BundleManifest>> BundleManifest::loadManifestUrl(std::string url) {
    const auto response = co_await fetch(url);
    if (!response.succeeded())
        throw fetchFailure("Some error happened and we couldnt load manifest file " + url, response);
    co_return fromJsonText<Ref<BundleManifest>>(response.body);
}

Ref<BundleManifest> BundleManifest::loadEngineManifest(const Path& file, const Path& directory) {
    const auto manifest = makeRef<BundleManifest>(AssetSettings::buildNumber, AssetSettings::gitHash);
    try {
        const auto catalog = makeRef<AssetBundle>(file);
        const auto list = catalog->load<TextAsset>("assetbundlemanifest");
        // The catalog holds a JSON text that maps each bundle's name to the names of the bundles
        // it needs.
        for (const auto& [name, dependencies] : fromJsonText<OrderedMap<std::string, BundleNames>>(list->text)) {
            // The inner try confines a failure to one bundle, which is logged and left out while
            // the rest are added. A failure of the catalog itself ends the work, and the manifest
            // keeps only its build number and hash.
            try {
                addBuiltBundle(*manifest, directory / name, name, dependencies);
            } catch (const std::exception& error) {
                logError("BundleManifest: leaving out {}: {}", name, error.what());
            }
        }
    } catch (const Exception& error) {
        logError("BundleManifest: cannot read {}: {}", file.string(), error.what());
    }
    return manifest;
}

std::optional<std::string> BundleManifest::getBundlePath(std::string_view assetPath) const {
    const auto* bundle = findValue(assetToBundleMap, toLower(assetPath));
    return bundle ? std::optional(*bundle) : std::nullopt;
}

BundleNames BundleManifest::getDependenciesForAssetPath(std::string_view assetPath) const {
    const auto bundle = getBundlePath(assetPath);
    if (!bundle) return {};
    // Works on a copy, so that putting the asset's own bundle in front does not alter the entry.
    // For an asset in a whose entry needs b and c, the result is a, b, c. The entry must exist,
    // which checkBundlesListed ensures for manifests that were read.
    BundleNames names = valueAt(deployedBundles, *bundle).dependencies;
    names.insert(names.begin(), *bundle);
    return names;
}

const BundleEntry* BundleManifest::getDeployedBundleEntry(std::string_view name) const {
    // Null for an unknown name. Otherwise the pointer leads into this manifest's map and must not
    // be used after the manifest is cleared or replaced.
    return findValue(deployedBundles, toLower(name));
}

std::int64_t BundleManifest::getBundleSize(std::string_view name) const {
    const auto* entry = getDeployedBundleEntry(name);
    // An unknown bundle counts as zero bytes, so it adds nothing to a total.
    return entry ? entry->size : 0;
}

BundleNames BundleManifest::bundleNames() const {
    BundleNames names;
    for (const auto& [name, entry] : deployedBundles) names.push_back(name);
    return names;
}

BundleNames BundleManifest::itemsNotPresentInMyBundles(const BundleManifest& newList) const {
    BundleNames names = newList.bundleNames();
    // Compares names alone: if this manifest has a and b and the new one has b and c, the result
    // is c, even if b has a different size there.
    std::erase_if(names, [this](const std::string& name) { return deployedBundles.contains(name); });
    return names;
}

} // namespace tidelark
