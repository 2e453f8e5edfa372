#include "assets/asset_util.h"

#include "assets/asset_manager.h"
#include "assets/streamed/streamed_assets.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "platform/heap.h"

#include <fmt/format.h>

namespace tidelark {

void AssetUtil::MemoryStats::start() {
    startTime = TimeUtil::now();
    memBefore = heapBytesInUse();
}

void AssetUtil::MemoryStats::stop() {
    endTime = TimeUtil::now();
    memAfter = heapBytesInUse();
    memReleased = memBefore - memAfter;
}

std::string AssetUtil::MemoryStats::getSizeString(int64_t bytes) {
    constexpr int64_t kilobyte = 1024;
    constexpr int64_t megabyte = 1024 * kilobyte;
    if (std::abs(bytes) < kilobyte) return fmt::format("{}B", bytes);
    if (std::abs(bytes) < megabyte) return fmt::format("{:.2f}KB", float(bytes) / kilobyte);
    return fmt::format("{:.2f}MB", float(bytes) / megabyte);
}

std::string AssetUtil::MemoryStats::toString() const {
    return fmt::format("MemoryStats for ({}):{}{}(memBefore={})(memAfter={})(memReleased={})(timeRequired={}ms)",
                       location, garbageCollected ? "(garbage collected)" : "",
                       resourcesUnloaded ? "(resources unloaded)" : "", getSizeString(memBefore),
                       getSizeString(memAfter), getSizeString(memReleased), (endTime - startTime).totalMilliseconds());
}

void AssetUtil::SafeDontDestroyOnLoad(const Handle<Node>& sceneNode) {
    Scenes::keepAcrossLoads(sceneNode);
}

std::string AssetUtil::getOwnerString(const Handle<Node>& sceneNode) {
    constexpr int mostNames = 50;
    std::string names;
    auto node = sceneNode;
    for (int count = 0; node && count < mostNames; ++count, node = node->parent())
        names.insert(0, count == 0 ? node->name : node->name + "::");
    return names;
}

Task<AssetUtil::MemoryStats> AssetUtil::cleanupAssets(std::string location, bool unloadUnusedAssets,
                                                      bool garbageCollect) {
    MemoryStats stats{std::move(location), garbageCollect, unloadUnusedAssets};
    stats.start();
    if (unloadUnusedAssets) {
        co_await nextFrame();
        releaseUnusedResources();
        if (const auto assets = AssetManager::instance()) assets->streamedAssets().releaseUnshownPictures();
    }
    if (garbageCollect) trimHeap();
    stats.stop();
    co_return stats;
}

} // namespace tidelark
