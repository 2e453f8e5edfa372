// Finds the client's data assets for the fish, rods and locations that the server names, and keeps them with the
// pictures that lists show by the dozen, so that a model is read once. The caches are emptied whenever a location is
// loaded.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "gameplay/data/client_assets.h"

#include <map>

namespace tidelark {

struct Fish;
struct FishingLocation;

class FishDataManager : public SceneObjectSingleton<FishDataManager> {
public:
    static constexpr std::string_view LOCATION_INCLUDED_IN_CLIENT = "location_1";
    /// The server's name for a fish or a location that has no asset of its own.
    static constexpr std::string_view unknownAssetName = "?";

    // The paths by which the asset manager knows what to download.
    static std::string getFishAssetName(const Fish& fish);
    static std::string getRodAssetName(const std::string& locationId, int level);
    static std::string getLocationAssetName(const std::string& locationId);

    /// Empty for a fish without an asset name. This and the next throw when the asset is missing.
    Ref<FishData> GetFishFromAssetName(const Fish& fish) const;
    Ref<RodData> GetRodFromLocationLevel(const std::string& locationId, int level) const;
    /// Only one is kept: until the cache is reset, every id gets that one.
    Ref<LocationData> GetLocationData(const std::string& locationId);
    Ref<Sprite> GetFishSpriteFromFish(const Fish& fish);
    Ref<Sprite> GetRodSpriteFromLocationLevel(const std::string& locationId, int level);
    /// For pictures that arrive together, such as a round's fish when their bundle has come: each caller is given a
    /// later frame than the one before, because a fish's model takes a good part of one.
    Task<> waitForLoadTurn();

    /// With `spread`, one asset a frame, because a fish's model takes a good part of one. A failure is not thrown: it
    /// ends in the download error and a soft restart. Cancelled when the manager goes first.
    Task<> preloadCache(Ref<FishingLocation> location, bool spread);
    void resetCache();

    void onDestroy() override;

private:
    /// By path. Holding them keeps their models from being freed and read again.
    mutable std::map<std::string, Ref<FishData>> fishDataByPath;
    mutable std::map<std::string, Ref<RodData>> rodDataByPath;
    std::map<std::string, Ref<Sprite>> fishSpriteByAssetId;
    std::map<std::string, Ref<Sprite>> rodSpriteByAssetId;
    Ref<LocationData> cachedLocationData;
    /// The first frame that no load turn has been given yet.
    int64_t nextLoadTurnFrame = 0;
};

} // namespace tidelark
