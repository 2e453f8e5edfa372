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
    if (type.kind != TypeKind::Ref) return;
    RefBase& reference = *static_cast<RefBase*>(value);
    const Type& declared = *type.element;
    if (json.isString() && isAssetType(declared)) {
        const Ref<Asset> asset = findResource(*declared.info, json.asString());
        void* const target = asset ? type.targetFromObject(asset.get()) : nullptr;
        if (!target) throwContentNotFound(*declared.info, json.asString());
        reference = {target, asset.lifetime()};
        return;
    }
    const Json* named = json.find(CLASS_MEMBER);
    reference = readNew(json, named ? classNamed(*named) : declared, declared);
    if (!reference) throw JsonError("not a kind of " + declared.name);
}

const Type& ContentReader::classNamed(const Json& name) {
    const Type* type = Type::find(name.asString());
    if (!type) throw JsonError("no class is named " + name.asString());
    return *type;
}

} // namespace tidelark
