/*
 * Keeps the list of asset loaders and answers which of them can make a given type. Loaders add
 * themselves when they are constructed.
 */
#include "engine/content/asset.h"

#include "engine/describe/describe.h"

#include <algorithm>

namespace tidelark {
namespace {

// A static inside a function is built on first use, so loaders in other source files can register
// whatever order their statics are built in.
std::vector<const AssetLoaderBase*>& allLoaders() {
    // Process-wide: filled as the program loads, the same for every game.
    static std::vector<const AssetLoaderBase*> loaders;
    return loaders;
}

const AssetLoader<TextAsset> textLoader({".txt", ".json", ".lang"}, [](const AssetSource& source) {
    const auto asset = makeRef<TextAsset>();
    asset->text = source.bytes;
    return asset;
});

} // namespace

DESCRIBE(Asset) {
    FIELD(name);
}

DESCRIBE(TextAsset, Asset) {
    FIELD(text);
}

AssetLoaderBase::AssetLoaderBase(const std::type_info& type, std::vector<std::string> extensions,
                                 std::vector<std::string> unreadExtensions)
    : _type(type), _extensions(std::move(extensions)), _unreadExtensions(std::move(unreadExtensions)) {
    // The pointer is never taken out again, so a loader has to live as long as anything looks
    // loaders up.
    allLoaders().push_back(this);
}

bool AssetLoaderBase::readsFile(std::string_view extension) const {
    return std::ranges::find(_unreadExtensions, extension) == _unreadExtensions.end();
}

std::vector<const AssetLoaderBase*> AssetLoaderBase::loadersOf(const std::type_info& type) {
    std::vector<const AssetLoaderBase*> loaders;
    for (const AssetLoaderBase* loader : allLoaders())
        if (loader->_type == type) loaders.push_back(loader);
    // Asset itself is left out here, or its loaders would be listed twice.
    for (const AssetLoaderBase* loader : allLoaders())
        if (loader->_type == typeid(Asset) && type != typeid(Asset)) loaders.push_back(loader);
    return loaders;
}

} // namespace tidelark
