// Assets are content that is loaded by path and shared. A type says once, in its .cpp, which files it is made from:
//
//     const AssetLoader<Texture> loader({".png"}, [](const AssetSource& source) { return decode(source.bytes); });
//
// A described asset type needs no loader: it can be written in YAML (see docs/content.md).
#pragma once

#include "engine/object/object.h"

#include <string>
#include <vector>

namespace tidelark {

class Asset : public Object {
public:
    /// The last part of the resource path, unless its loader names it.
    std::string name;
};

/// The bytes of a ".txt", ".json" or ".lang" file.
class TextAsset : public Asset {
public:
    std::string text;
};

struct AssetSource {
    /// The resource path, without `part`.
    std::string path;
    std::string extension;
    /// What was asked for inside the file: "swim" for "pike#swim".
    std::string part;
    std::string bytes;
};

class AssetLoaderBase {
public:
    AssetLoaderBase(const AssetLoaderBase&) = delete;

    /// The loaders of `type`, then the one that reads described assets of any type.
    static std::vector<const AssetLoaderBase*> loadersOf(const std::type_info& type);

    const std::vector<std::string>& extensions() const { return _extensions; }
    virtual Ref<Asset> load(const AssetSource& source) const = 0;

protected:
    AssetLoaderBase(const std::type_info& type, std::vector<std::string> extensions);
    ~AssetLoaderBase() = default;

private:
    const std::type_info& _type;
    std::vector<std::string> _extensions;
};

/// Define it at namespace scope. The function throws for a damaged file.
template <class T>
class AssetLoader final : public AssetLoaderBase {
public:
    using Function = Ref<T> (*)(const AssetSource&);

    AssetLoader(std::vector<std::string> extensions, Function function)
        : AssetLoaderBase(typeid(T), std::move(extensions)), _function(function) {}

    Ref<Asset> load(const AssetSource& source) const override { return _function(source); }

private:
    Function _function;
};

} // namespace tidelark
