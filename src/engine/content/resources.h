// Loading by resource path, from the built-in content and then from the open bundles. Main thread only.
//
//     loadResource<Sprite>("coin");
//     findResource<FishData>("location_1/Fish/roach");
//
// A path has no extension, though the file's own is accepted. Each asset is loaded once and then shared.
#pragma once

#include "engine/content/asset.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace tidelark {

/// The message lists the paths that were tried.
struct ContentNotFound : IoError {
    using IoError::IoError;
};

/// Empty when there is no such file. A damaged file throws IoError.
Ref<Asset> findResource(const std::type_info& type, std::string_view path);
[[noreturn]] void throwContentNotFound(const std::type_info& type, std::string_view path);

/// Empty when there is no such resource, or it is not a T.
template <class T>
Ref<T> findResource(std::string_view path) {
    return as<T>(findResource(typeid(T), path));
}

/// Throws ContentNotFound in place of returning nothing.
template <class T>
Ref<T> loadResource(std::string_view path) {
    Ref<T> asset = findResource<T>(path);
    if (!asset) throwContentNotFound(typeid(T), path);
    return asset;
}

/// Whether a load of it would find it loaded already.
bool isResourceLoaded(const std::type_info& type, std::string_view path);

/// The bytes of a resource file, named with its extension: "common.glsl".
std::optional<std::string> findResourceFile(std::string_view file);
std::string readResourceFile(std::string_view file);

/// Frees the assets that only the cache still holds.
void releaseUnusedResources();

/// Makes the resources of another built content folder available, after those of the game. Meant for tests.
void addContentFolder(std::filesystem::path folder);

} // namespace tidelark
