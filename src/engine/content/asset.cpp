#include "engine/content/asset.h"

#include "engine/describe/describe.h"

namespace tidelark {
namespace {

std::vector<const AssetLoaderBase*>& allLoaders() {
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

AssetLoaderBase::AssetLoaderBase(const std::type_info& type, std::vector<std::string> extensions)
    : _type(type), _extensions(std::move(extensions)) {
    allLoaders().push_back(this);
}

std::vector<const AssetLoaderBase*> AssetLoaderBase::loadersOf(const std::type_info& type) {
    std::vector<const AssetLoaderBase*> loaders;
    for (const AssetLoaderBase* loader : allLoaders())
        if (loader->_type == type) loaders.push_back(loader);
    for (const AssetLoaderBase* loader : allLoaders())
        if (loader->_type == typeid(Asset) && type != typeid(Asset)) loaders.push_back(loader);
    return loaders;
}

} // namespace tidelark
