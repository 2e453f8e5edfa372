/*
 * Gives the rest of the program free functions over the calling thread's ResourceStore, and turns
 * a failed search into an error that lists where it looked.
 */
#include "engine/content/resources.h"

#include "engine/content/resource_store.h"
#include "engine/runtime/frame_system.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

// Empties the cache in the Destruction phase instead of leaving the assets to the store's own
// destructor.
const FrameSystem resourceSystem(FramePhase::Destruction, nullptr, [] { ResourceStore::instance().clear(); });

} // namespace

Ref<Asset> findResource(const std::type_info& type, std::string_view path) {
    return ResourceStore::instance().find(type, path);
}

void throwContentNotFound(const std::type_info& type, std::string_view path) {
    std::vector<std::string> files;
    // One candidate for each extension of each loader: "coin" with ".png" and ".jpg" is reported
    // as both files, under every folder.
    for (const AssetLoaderBase* loader : AssetLoaderBase::loadersOf(type))
        for (const std::string& extension : loader->extensions()) files.push_back(std::string(path) + extension);
    throw ContentNotFound(fmt::format("No {} named '{}': {}", readableTypeName(type), path,
                                      ResourceStore::instance().describeSearch(files)));
}

bool isResourceLoaded(const std::type_info& type, std::string_view path) {
    return ResourceStore::instance().isLoaded(type, path);
}

std::optional<std::string> findResourceFile(std::string_view file) {
    return ResourceStore::instance().read(file);
}

std::string readResourceFile(std::string_view file) {
    // Tests whether the file was found, not whether it has content, so an empty file returns an
    // empty string.
    if (auto bytes = findResourceFile(file)) return std::move(*bytes);
    throw ContentNotFound(
        fmt::format("No file named '{}': {}", file, ResourceStore::instance().describeSearch({std::string(file)})));
}

void releaseUnusedResources() {
    ResourceStore::instance().releaseUnused();
}

void addContentFolder(std::filesystem::path folder) {
    ResourceStore::instance().addFolder(std::move(folder));
}

} // namespace tidelark
