// The glue that every screen calls: changing location, and the names and pictures that must be the same everywhere.
// Each section is defined in the file it names. Going from one screen to another is navigation(), in navigation.h.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/promise.h"
#include "engine/object/containers.h"
#include "gameplay/data/shuffle_list.h"

#include <vector>

namespace tidelark {

class AssetManager;
class FTUEManager;
class FishServiceApi;
class FishingGameManager;
class GameAssetManager;
class Node;
class Sprite;
class UILocationSelectController;
class UserServiceApi;
enum class BoostType;
enum class CurrencyType;
enum class RarityType;
struct CurrencyPrice;
struct FishingLocation;
struct MysteryBoxEntry;
struct User;
struct UserLocation;

class GameUIUtils {
public:
    // Changing location (location_change.cpp)

    struct PreloadLocationSpriteResults {
        /// By rising level.
        std::vector<Ref<FishingLocation>> fishingLocations;
        /// Without the thumbnails that could not be loaded.
        OrderedMap<std::string, Ref<Sprite>> spritesByLocationId;
    };

    // The services are the asking screen's own, handed over to it.

    /// Gives the travel screen just before it closes, or nothing for the present location or a locked one.
    static Task<Handle<UILocationSelectController>> changeSceneIfNecessary(Handle<FishServiceApi> fishService,
                                                                           Handle<GameAssetManager> assets,
                                                                           std::string locationId,
                                                                           Callback<Task<>()> loadBeforeDismiss = {});
    /// Ends once the travel screen is up. Explains a locked location.
    static Task<> tryChangeLocation(Handle<FishServiceApi> fishService, Handle<GameAssetManager> assets,
                                    std::string locationId);
    static void showLocationUnavailablePopup(const FishServiceApi& fishService, const std::string& locationId);
    /// Loads the location, selects it on the server and puts its lure on the line.
    static Task<> setEnvironment(Handle<FishingGameManager> game, Handle<FishServiceApi> fishService,
                                 Handle<GameAssetManager> assets, std::string locationId,
                                 CancellationToken cancellationToken = {});
    /// Ends when the travel screen has closed.
    static Task<> downloadLocationAssets(Ref<UserLocation> location, std::vector<std::string> assetsForLocation,
                                         Action<> onLocationDLStartCallback = {});
    static Task<PreloadLocationSpriteResults> preloadLocationSprites(Handle<AssetManager> assets,
                                                                     CancellationToken cancellationToken = {});

    // Amounts and names (display_names.cpp)

    /// Against the player's balance.
    static bool isCurrencyInNeed(const UserServiceApi& userService, const CurrencyPrice& fee);
    static int64_t getCurrencyAmountNeeded(const UserServiceApi& userService, const CurrencyPrice& fee);
    /// Empty for real money.
    static std::string getLocalizedCurrencyName(CurrencyType currencyType);
    static std::string getLocalizedRarityName(RarityType rarity);
    static std::string getFishSizeFromStars(int stars);
    static std::string getlocalizedBoostName(BoostType boostType);
    static std::string getlocalizedBoostPackName(const std::string& locPrefix, const std::string& boostPackId,
                                                 bool condensed = false);
    static std::string getlocalizedLurePackName(const std::string& locPrefix, const std::string& fishPackId,
                                                bool condensed = false);
    static std::string getlocalizedRodPackName(const std::string& locPrefix, const std::string& rodPackId,
                                               const std::string& levelString, bool condensed = false);
    static std::string getLocalizedWeightMeasurement(double lbs, bool displayAbbreviation = true);

    static int getLureUpgradesAvailableForLocation(const FishServiceApi& fishService, const Ref<User>& user,
                                                   const std::string& locationId);
    static int getNewRodsAvailableForLocation(const FishServiceApi& fishService, const Ref<User>& user,
                                              const std::string& locationId);

    /// Not clamped.
    static float map(float inMin, float inMax, float outMin, float outMax, float value) {
        return (outMax - outMin) * (value - inMin) / (inMax - inMin) + outMin;
    }

    // New adventures (adventure_seen_marks.cpp)

    /// Marks every running adventure as seen, and gives the instance ids of those that were not.
    static std::vector<std::string> refreshNewAdventures();

    // Pictures and models (resource_paths.cpp)

    static std::string getPathForLocationImage(const FishingLocation& fishingLocation);
    /// These three are empty for an id without a dot.
    static std::string getResourcePathForBoost(const std::string& packId);
    static std::string getResourcePathForRodPack(const std::string& packId);
    static std::string getResourcePathForLurePackFromStoreItemId(const std::string& packId);
    /// A pack whose rods are all of one level has that level's picture.
    static std::string getResourcePathForRodPack(const std::string& rodPackId,
                                                 const OrderedMap<int, int>& rodLevelAmounts);
    static std::string getResourcePathForLurePack(const std::string& rewardId);
    static std::string getResourcePathForAdventureGift(const std::string& id);
    static std::string getPathForMysteryBoxImage(const MysteryBoxEntry& entry);
    static std::string getRewardIdForMysteryBox(const FTUEManager& tutorial, const MysteryBoxEntry& entry);

    /// These three put a 3D case under `parent`. Empty when the game has no such model.
    static Handle<Node> loadLureCaseTemplate(const std::string& lurePackFishPackId, const Handle<Node>& parent,
                                             const std::string& suffix, const std::string& visualFishPackId = {});
    static Handle<Node> loadRodCaseTemplate(const std::string& rodPackId, const std::string& levelString,
                                            const Handle<Node>& parent, const std::string& suffix,
                                            const std::string& visualRodPackId = {});
    static Handle<Node> loadBoostCaseTemplate(const std::string& boostPackId, const Handle<Node>& parent,
                                              const std::string& suffix);
};

} // namespace tidelark
