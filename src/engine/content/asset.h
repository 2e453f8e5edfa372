// Assets are content that is loaded by path and shared. A type says once, in its .cpp, which files it is made from:
//
//     const AssetLoader<Texture> loader({".png"}, [](const AssetSource& source) { return decode(source.bytes); });
//
// A described asset type needs no loader: it can be written in YAML (see docs/content.md).
#pragma once

#include "engine/object/object.h"

#include <string>
#include <string_view>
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
    /// False where the loader takes the asset from another one of the same file: its `bytes` are then left empty.
    bool readsFile(std::string_view extension) const;
    /// May take the source's bytes.
    virtual Ref<Asset> load(AssetSource& source) const = 0;

protected:
    AssetLoaderBase(const std::type_info& type, std::vector<std::string> extensions,
                    std::vector<std::string> unreadExtensions);
    ~AssetLoaderBase() = default;

private:
    const std::type_info& _type;
    std::vector<std::string> _extensions;
    std::vector<std::string> _unreadExtensions;
};

/// Define it at namespace scope. The function throws for a damaged file. A file of `unreadExtensions` is only looked
/// for, not read: the function takes what it gives from another asset, as a clip from its model, and reading a model's
/// megabyte once for each of its clips took a fish's load to twice its time.
template <class T>
class AssetLoader final : public AssetLoaderBase {
public:
    using Function = Ref<T> (*)(const AssetSource&);
    /// For an asset that keeps its file, which it takes rather than copies.
    using KeepingFunction = Ref<T> (*)(AssetSource&&);

    AssetLoader(std::vector<std::string> extensions, Function function, std::vector<std::string> unreadExtensions = {})
        : AssetLoaderBase(typeid(T), std::move(extensions), std::move(unreadExtensions)), _function(function) {}
    AssetLoader(std::vector<std::string> extensions, KeepingFunction function)
        : AssetLoaderBase(typeid(T), std::move(extensions), {}), _keeping(function) {}

    Ref<Asset> load(AssetSource& source) const override {
        return _function ? _function(source) : _keeping(std::move(source));
    }

private:
    Function _function = nullptr;
    KeepingFunction _keeping = nullptr;
};

} // namespace tidelark
