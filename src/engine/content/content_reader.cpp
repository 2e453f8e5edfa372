/*
 * Reads data assets from JSON, and lets a string stand for a reference to an asset by its resource
 * path.
 */
#include "engine/content/content_reader.h"

#include "engine/content/resources.h"
#include "engine/describe/type_of.h"

namespace tidelark {
namespace {

const AssetLoader<Asset> dataAssetLoader({".asset"}, [](const AssetSource& source) {
    Ref<Asset> asset;
    ContentReader().readDocument(Json::parse(source.bytes), typeOf<Ref<Asset>>(), &asset);
    return asset;
});

} // namespace

bool isAssetType(const Type& type) {
    // Every type has the loader of data assets; one more is its own.
    return type.derivesFrom(typeOf<Asset>()) || AssetLoaderBase::loadersOf(*type.info).size() > 1;
}

void ContentReader::readReference(const Json& json, const Type& type, void* value) {
    // Anything other than a string for an asset reference is left to the base reader.
    if (type.kind != TypeKind::Ref || !json.isString() || !isAssetType(*type.element))
        return JsonReader::readReference(json, type, value);
    const Ref<Asset> asset = findResource(*type.element->info, json.asString());
    // The reference gets this pointer together with the asset's lifetime, so holding it keeps the
    // asset alive.
    void* const target = asset ? type.targetFromObject(asset.get()) : nullptr;
    // Also thrown when an asset was found but gives no target for this type.
    if (!target) throwContentNotFound(*type.element->info, json.asString());
    *static_cast<RefBase*>(value) = {target, asset.lifetime()};
}

} // namespace tidelark
