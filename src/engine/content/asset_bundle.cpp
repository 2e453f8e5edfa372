/*
 * Opens an archive of content, reads its index of asset keys and scenes, and mounts it in the
 * resource store. Loading only turns a key into a resource path and leaves the rest to the shared
 * resource lookup. Once constructed, a bundle is in openBundles for as long as it holds its
 * archive, and unload ends both.
 */
#include "engine/content/asset_bundle.h"

#include "engine/content/resource_store.h"
#include "engine/json/json.h"
#include "engine/runtime/frame_system.h"
#include "engine/strings/strings.h"

namespace tidelark {
namespace {

thread_local std::vector<AssetBundle*> openBundles;

const FrameSystem bundleSystem(FramePhase::Destruction, nullptr, AssetBundle::unloadAll);

} // namespace

AssetBundle::AssetBundle(const Path& file) : _archive(std::make_unique<Archive>(file)) {
    try {
        const Json index = Json::parse(_archive->read(INDEX_ENTRY));
        for (const auto& [key, path] : index.at("assets").members()) _pathByKey[key] = path.asString();
        for (const Json& scene : index.at("scenes").elements()) _sceneNames.push_back(scene.asString());
    } catch (const JsonError&) {
        throw IoError(file.string() + " has a damaged index", Error::current());
    }
    // Comes after the index is read: a constructor that throws runs no destructor, so nothing
    // would unmount the archive.
    ResourceStore::instance().mount(*_archive);
    openBundles.push_back(this);
}

AssetBundle::~AssetBundle() {
    unload();
}

std::vector<std::string> AssetBundle::assetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_pathByKey.size());
    for (const auto& [key, path] : _pathByKey) keys.push_back(key);
    return keys;
}

Ref<Asset> AssetBundle::load(const std::type_info& type, std::string_view key) const {
    if (!_archive) throw InvalidOperation("The bundle has been unloaded");
    const auto found = _pathByKey.find(toLower(key));
    return found == _pathByKey.end() ? nullptr : findResource(type, found->second);
}

bool AssetBundle::provedDamaged() const {
    return _archive && _archive->provedDamaged();
}

void AssetBundle::unload() {
    if (!_archive) return;
    // Done while the archive still exists, since the store was given it by reference.
    ResourceStore::instance().unmount(*_archive);
    std::erase(openBundles, this);
    _archive.reset();
}

// Each unload takes its bundle out of the list, which ends the loop. The one opened last goes
// first.
void AssetBundle::unloadAll() {
    while (!openBundles.empty()) openBundles.back()->unload();
}

} // namespace tidelark
