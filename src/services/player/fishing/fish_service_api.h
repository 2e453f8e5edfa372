// Fishing: the cast, the player's lures, rods and locations, the catch formulas and the star rewards. When one of
// these promises resolves, the player's state already shows the change. A lookup that finds nothing gives an empty Ref.
#pragma once

#include "engine/async/promise.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/inventory.h"
#include "services/player/fishing/lure_cast_weight_box_details.h"

namespace tidelark {

struct FishStarRewardItem;
struct LocationStarRewardItem;
struct RewardedItem;
struct User;

struct ClaimLocationStarRewardResult {
    Ref<RewardedItem> rewardedItem;
};

class FishServiceApi {
public:
    virtual ~FishServiceApi() = default;

    /// The game data and the player's state are both there.
    virtual bool isValid() const = 0;

    virtual Ref<Fish> getFish(const std::string& fishId) const = 0;
    /// In the order of their ids' numbers.
    virtual std::vector<Ref<Fish>> getFishForLocation(const Ref<FishingLocation>& location) const = 0;

    // A cast puts its outcome in `fishUserData->castResults`, and the fish is then kept or lost. A lost one can be
    // hooked again, at a price.
    virtual Task<> cast(std::string locationId, OrderedSet<BoostType> boosts, Ref<CastContext> context) = 0;
    virtual Task<> reHook() = 0;
    /// `reelBonus` is in percent, here and below: 100 is a full bar.
    virtual Task<> keepFish(bool useInstantCatch, float reelBonus) = 0;
    virtual Task<> lostFish(bool lineBroke) = 0;
    virtual int getAdjustedPoints(const Ref<CastResult>& castResult, float reelBonus) const = 0;
    virtual int getBonusPoints(const Ref<CastResult>& castResult, float reelBonus) const = 0;

    virtual Ref<UserLure> getUserLure(const Ref<User>& user, const std::string& fishId) const = 0;
    virtual Ref<UserLure> getSelectedUserLure(const Ref<User>& user) const = 0;
    virtual Ref<UserLure> getGenericLureForLocation(const Ref<User>& user, const std::string& locationId) const = 0;
    /// `level` is the one to reach.
    virtual Task<Ref<UserLure>> upgradeLure(Ref<User> user, std::string fishId, int level) = 0;
    virtual Task<Ref<UserLure>> selectLure(Ref<User> user, std::string fishId) = 0;
    virtual Ref<LureUpgradeConfig> getLureUpgradeConfig(const std::string& fishId, int level) const = 0;
    virtual int getLureUpgradeCoinCost(const std::string& fishId, int level) const = 0;
    virtual int getMaxLurePower(const std::string& fishId, int lureLevel) const = 0;
    virtual float getAverageFishWeight(const std::string& fishId, int lureLevel) const = 0;
    virtual float getNextLevelFishWeightIncrease(const std::string& fishId, int lureLevel) const = 0;
    virtual LureCastWeightBoxDetails debug_getLureCastDetails(const Ref<User>& user, const std::string& fishId,
                                                              int lureLevel,
                                                              const OrderedSet<BoostType>& boosts) const = 0;

    virtual Ref<FishingLocation> getFishingLocationConfig(const std::string& locationId) const = 0;
    virtual Ref<FishingLocation> getFishingLocationConfig(int locationLevel) const = 0;
    virtual Ref<UserLocation> getUserLocation(const Ref<User>& user, const std::string& locationId) const = 0;
    virtual Ref<UserLocation> getSelectedUserLocation(const Ref<User>& user) const = 0;
    virtual Task<Ref<UserLocation>> selectLocation(Ref<User> user, std::string locationId) = 0;

    virtual Ref<UserRod> getUserRod(const Ref<User>& user, const std::string& rodId) const = 0;
    virtual Ref<UserRod> getSelectedUserRod(const Ref<User>& user) const = 0;
    /// For a rod that is not at the top level.
    virtual std::vector<Ref<UserRod>> getEligibleUserRodsForTradeIn(const Ref<User>& user,
                                                                    const std::string& rodId) const = 0;
    /// `rodIds` are traded in.
    virtual Task<> upgradeRod(Ref<User> user, std::string rodId, std::vector<std::string> rodIds) = 0;
    virtual Task<std::vector<float>> drawNewRodPerks(Ref<User> user, std::string rodId, RodPerkType perkType,
                                                     bool bulkRedraw) = 0;
    virtual Task<> assignLureIds(std::string rodId, OrderedMap<std::string, bool> selectionByLureId) = 0;
    virtual std::vector<Ref<UserLure>> getAssignedLuresForRod(const Ref<UserLocation>& userLocation,
                                                              const std::string& rodId) const = 0;
    /// The best rod of the lowest rarity that suits the fish, or else of the highest rarity there is.
    virtual Ref<UserRod> getBestRodForFish(const Ref<UserLocation>& userLocation, const Ref<Fish>& fish) const = 0;
    Ref<UserRod> getBestRodForFish(const Ref<UserLocation>& userLocation, const std::string& fishId) const {
        return getBestRodForFish(userLocation, getFish(fishId));
    }

    virtual Ref<FishStarRewardItem> getFishStarRewardItem(RarityType rarity, int starLevel) const = 0;
    /// The lowest that is unclaimed, whether or not it is earned. Empty for a fish never caught.
    virtual Ref<FishStarRewardItem> getNextAvailableFishStarRewardItem(const Ref<User>& user,
                                                                       const std::string& fishId) const = 0;
    /// By rising stars.
    virtual std::vector<Ref<FishStarRewardItem>> getRewardsForFish(const Ref<User>& user,
                                                                   const std::string& fishId) const = 0;
    virtual Ref<LocationStarRewardItem> getLocationStarRewardItem(int locationLevel, int starPoints) const = 0;
    virtual Task<> claimFishStarReward(std::string fishId, int starLevel) = 0;
    virtual Task<Ref<ClaimLocationStarRewardResult>> claimLocationStarReward(std::string locationId,
                                                                             int starPoints) = 0;
};

} // namespace tidelark
