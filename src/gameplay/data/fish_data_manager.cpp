/*
 * Loads fish, rod and location data on demand and caches it, with the sprites, for one location at
 * a time. A sprite lookup goes through the data lookup, so a miss fills both caches. Fish and rods
 * that fail to load throw, while a location falls back on a default. preloadCache empties
 * everything and then fills it for a new location, turning a failure into a fatal message.
 */
#include "gameplay/data/fish_data_manager.h"

#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "engine/async/waits.h"
#include "engine/render/sprite.h"
#include "engine/runtime/frame_time.h"
#include "platform/log.h"
#include "services/player/gamedata/fish.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "ui_framework/recovery/fatal_message_manager.h"

namespace tidelark {
namespace {

std::string fishPath(const Fish& fish) {
    return fish.locationId + "/Fish/" + fish.asset;
}

std::string rodId(const std::string& locationId, int level) {
    // Location "lake" at level 3 gives "lake_rod_3", and rodPath makes that
    // "lake/Rods/lake_rod_3".
    return fmt::format("{}_rod_{}", locationId, level);
}

std::string rodPath(const std::string& locationId, int level) {
    return locationId + "/Rods/" + rodId(locationId, level);
}

std::string locationPath(const std::string& locationId) {
    return locationId + "/" + locationId;
}

std::string downloadablePath(const std::string& path) {
    return AssetManager::constructAssetPath(false, path, ".asset");
}

template <class T>
Ref<T> load(const std::string& path) {
    return AssetManager::instance()->load<T>(path);
}

template <class T>
Ref<T> loadOfLocation(const std::string& locationId, const std::string& path) {
    // The location included in the client loads by its plain path, and the others by the
    // downloadable form.
    return load<T>(locationId == FishDataManager::LOCATION_INCLUDED_IN_CLIENT ? path : downloadablePath(path));
}

} // namespace

std::string FishDataManager::getFishAssetName(const Fish& fish) {
    // The name has the downloadable form for every location, including the one in the client.
    return downloadablePath(fishPath(fish));
}

std::string FishDataManager::getRodAssetName(const std::string& locationId, int level) {
    return downloadablePath(rodPath(locationId, level));
}

std::string FishDataManager::getLocationAssetName(const std::string& locationId) {
    return downloadablePath(locationPath(locationId));
}

Ref<FishData> FishDataManager::GetFishFromAssetName(const Fish& fish) const {
    // An empty asset name is not an error: the caller gets an empty reference and must test it.
    if (fish.asset.empty()) return {};
    // The default fish skips the cache and the check below, so it can come back empty if it does
    // not load.
    if (fish.asset == unknownAssetName) return load<FishData>("base/Fish/fish_default");
    const std::string path = fishPath(fish);
    if (const auto cached = fishDataByPath.find(path); cached != fishDataByPath.end()) return cached->second;
    const auto data = loadOfLocation<FishData>(fish.locationId, path);
    // Thrown before anything is stored, so a later call tries the load again.
    if (!data) throw Exception("Unable to load fish " + fish.id);
    return fishDataByPath[path] = data;
}

Ref<RodData> FishDataManager::GetRodFromLocationLevel(const std::string& locationId, int level) const {
    const std::string path = rodPath(locationId, level);
    if (const auto cached = rodDataByPath.find(path); cached != rodDataByPath.end()) return cached->second;
    const auto data = loadOfLocation<RodData>(locationId, path);
    if (!data) throw Exception(fmt::format("Unable to load rod data {} rodlevel={}", locationId, level));
    return rodDataByPath[path] = data;
}

Ref<LocationData> FishDataManager::GetLocationData(const std::string& locationId) {
    // Once data is held, the id is no longer looked at. A change of location therefore needs
    // resetCache first, as in preloadCache.
    if (cachedLocationData || locationId.empty()) return cachedLocationData;
    if (locationId != unknownAssetName)
        cachedLocationData = loadOfLocation<LocationData>(locationId, locationPath(locationId));
    // Serves both the unknown location and one whose load came back empty, and the default is then
    // cached like any other.
    if (!cachedLocationData) cachedLocationData = load<LocationData>("base/location_default");
    return cachedLocationData;
}

Ref<Sprite> FishDataManager::GetFishSpriteFromFish(const Fish& fish) {
    // GetFishFromAssetName would return an empty reference here, which the line that reads
    // fishImage could not use.
    if (fish.asset.empty()) return {};
    if (const auto cached = fishSpriteByAssetId.find(fish.asset); cached != fishSpriteByAssetId.end())
        return cached->second;
    // The right side is evaluated first, so a load that throws leaves no empty entry behind.
    return fishSpriteByAssetId[fish.asset] = GetFishFromAssetName(fish)->fishImage;
}

Ref<Sprite> FishDataManager::GetRodSpriteFromLocationLevel(const std::string& locationId, int level) {
    const std::string id = rodId(locationId, level);
    if (const auto cached = rodSpriteByAssetId.find(id); cached != rodSpriteByAssetId.end()) return cached->second;
    return rodSpriteByAssetId[id] = GetRodFromLocationLevel(locationId, level)->rodImage;
}

// Gives each caller a frame of its own. At frame 100 the first caller waits one frame and the
// second two, for frames 101 and 102. The turn is taken when the function is called, not when the
// task is awaited.
Task<> FishDataManager::waitForLoadTurn() {
    const int64_t now = Time::frameCount();
    // After a quiet spell the stored turn lies in the past, so it is moved up to the next frame.
    nextLoadTurnFrame = std::max(nextLoadTurnFrame, now + 1);
    return waitFrames(int(nextLoadTurnFrame++ - now));
}

Task<> FishDataManager::preloadCache(Ref<FishingLocation> location, bool spread) {
    try {
        // Must come before GetLocationData, which would otherwise return the previous location's
        // data.
        resetCache();
        GetLocationData(location->id);
        const auto gameData = cachedGameData();
        for (const auto& [id, fish] : gameData->fish) {
            if (fish->locationId != location->id) continue;
            // Spreading puts each load in a frame of its own; without it the whole preload runs in
            // one go.
            if (spread) co_await nextFrame();
            // The manager may be destroyed during the wait, and its caches with it.
            if (!alive()) throw Cancelled();
            logDebug("preloading fish ui sprite for {}", fish->id);
            // The result is dropped, as the call is made to fill the fish and sprite caches.
            GetFishSpriteFromFish(*fish);
        }
        // Rod levels count from 1, and the highest is included.
        for (int level = 1; level <= GlobalGameData::maxRodLevels; ++level) {
            if (spread) co_await nextFrame();
            if (!alive()) throw Cancelled();
            logDebug("preloading rod ui sprite for {} rod {}", location->id, level);
            GetRodSpriteFromLocationLevel(location->id, level);
        }
    } catch (const Cancelled&) {
        // Passed on ahead of the general handler, so that a cancelled preload does not show the
        // fatal message.
        throw;
    } catch (const std::exception& exception) {
        // One item that fails ends the whole preload, and what was cached before it stays.
        logError("error in preloadCache. ex={}", exception.what());
        FatalMessageManager::instance()->showFatalDLCMessage(Error::current());
    }
}

void FishDataManager::resetCache() {
    fishDataByPath.clear();
    rodDataByPath.clear();
    fishSpriteByAssetId.clear();
    rodSpriteByAssetId.clear();
    cachedLocationData = {};
    // The caches let go of their references first, so that they no longer hold the assets when the
    // cleanup starts. Its end is not awaited.
    AssetUtil::cleanupAssets("FishDataManager.resetCache").done();
}

void FishDataManager::onDestroy() {
    // The caches are emptied before the base class does its own teardown.
    resetCache();
    SceneObjectSingleton::onDestroy();
}

} // namespace tidelark
