// Applies the fishing parts of each delta to the player, and sends the fishing commands. It keeps no state of its own.
// The operations are in fish_service_casting.cpp, fish_service_equipment.cpp and fish_service_stars.cpp.
#pragma once

#include "core/startup/service_locator.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"

namespace tidelark {

// Declarations are enough for this header. CatchScore and LureWeightBox are returned by value, so
// their full definitions are needed only where scoreOf and weightBoxOf are defined or called.
class ConnectionServiceApi;
class UserServiceApi;
struct CatchScore;
struct GlobalGameData;
struct GlobalGameDataEvent;
struct LureWeightBox;
struct SidebandData;
struct SidebandDataUpdatedEvent;
struct UserLoginEvent;

// Commands go out through connectionService, and their effects come back as deltas that the
// private handlers write into the User. The methods therefore read the player's state again after
// a command instead of working out the change themselves. Most lookups take the user as an
// argument; the cast methods ask userService for the current one.
class FishService : public Object, public FishServiceApi, public ServiceLocator::IDestroy {
public:
    FishService();
    void destroy() override;
    bool isValid() const override;

    Ref<Fish> getFish(const std::string& fishId) const override;
    std::vector<Ref<Fish>> getFishForLocation(const Ref<FishingLocation>& location) const override;

    // The operations that return a Task take their arguments by value, because a coroutine can
    // outlive the call that started it and a reference to the caller's string could then dangle.
    Task<> cast(std::string locationId, OrderedSet<BoostType> boosts, Ref<CastContext> context) override;
    // This and the two methods below need an open cast, and give a rejected promise without
    // sending a command when there is none.
    Task<> reHook() override;
    Task<> keepFish(bool useInstantCatch, float reelBonus) override;
    Task<> lostFish(bool lineBroke) override;
    int getAdjustedPoints(const Ref<CastResult>& castResult, float reelBonus) const override;
    int getBonusPoints(const Ref<CastResult>& castResult, float reelBonus) const override;

    // The lookups that take a user go through its inventory without testing it, so the inventory
    // must be loaded first.
    Ref<UserLure> getUserLure(const Ref<User>& user, const std::string& fishId) const override;
    Ref<UserLure> getSelectedUserLure(const Ref<User>& user) const override;
    Ref<UserLure> getGenericLureForLocation(const Ref<User>& user, const std::string& locationId) const override;
    Task<Ref<UserLure>> upgradeLure(Ref<User> user, std::string fishId, int level) override;
    Task<Ref<UserLure>> selectLure(Ref<User> user, std::string fishId) override;
    // The level must be a step of the ladder for the fish's rarity, or the result is empty. The
    // cost, power and weight methods read the step directly, so they need a level that exists.
    Ref<LureUpgradeConfig> getLureUpgradeConfig(const std::string& fishId, int level) const override;
    int getLureUpgradeCoinCost(const std::string& fishId, int level) const override;
    int getMaxLurePower(const std::string& fishId, int lureLevel) const override;
    float getAverageFishWeight(const std::string& fishId, int lureLevel) const override;
    float getNextLevelFishWeightIncrease(const std::string& fishId, int lureLevel) const override;
    LureCastWeightBoxDetails debug_getLureCastDetails(const Ref<User>& user, const std::string& fishId, int lureLevel,
                                                      const OrderedSet<BoostType>& boosts) const override;

    Ref<FishingLocation> getFishingLocationConfig(const std::string& locationId) const override;
    Ref<FishingLocation> getFishingLocationConfig(int locationLevel) const override;
    Ref<UserLocation> getUserLocation(const Ref<User>& user, const std::string& locationId) const override;
    Ref<UserLocation> getSelectedUserLocation(const Ref<User>& user) const override;
    Task<Ref<UserLocation>> selectLocation(Ref<User> user, std::string locationId) override;

    Ref<UserRod> getUserRod(const Ref<User>& user, const std::string& rodId) const override;
    Ref<UserRod> getSelectedUserRod(const Ref<User>& user) const override;
    std::vector<Ref<UserRod>> getEligibleUserRodsForTradeIn(const Ref<User>& user,
                                                            const std::string& rodId) const override;
    Task<> upgradeRod(Ref<User> user, std::string rodId, std::vector<std::string> rodIds) override;
    Task<std::vector<float>> drawNewRodPerks(Ref<User> user, std::string rodId, RodPerkType perkType,
                                             bool bulkRedraw) override;
    Task<> assignLureIds(std::string rodId, OrderedMap<std::string, bool> selectionByLureId) override;
    std::vector<Ref<UserLure>> getAssignedLuresForRod(const Ref<UserLocation>& userLocation,
                                                      const std::string& rodId) const override;
    using FishServiceApi::getBestRodForFish;
    // The using line above keeps the overload that takes a fish id visible. Without it, this
    // override would hide that overload from callers that hold a FishService.
    Ref<UserRod> getBestRodForFish(const Ref<UserLocation>& userLocation, const Ref<Fish>& fish) const override;

    Ref<FishStarRewardItem> getFishStarRewardItem(RarityType rarity, int starLevel) const override;
    Ref<FishStarRewardItem> getNextAvailableFishStarRewardItem(const Ref<User>& user,
                                                               const std::string& fishId) const override;
    std::vector<Ref<FishStarRewardItem>> getRewardsForFish(const Ref<User>& user,
                                                           const std::string& fishId) const override;
    Ref<LocationStarRewardItem> getLocationStarRewardItem(int locationLevel, int starPoints) const override;
    Task<> claimFishStarReward(std::string fishId, int starLevel) override;
    Task<Ref<ClaimLocationStarRewardResult>> claimLocationStarReward(std::string locationId, int starPoints) override;

private:
    void handleGlobalGameData(const GlobalGameDataEvent& event);
    void handleUserLogin(const UserLoginEvent& event);
    void handleSidebandData(const SidebandDataUpdatedEvent& event);
    // The user can be const here because the changes go through its inventory Ref. applyCollection
    // needs a mutable one, since it may have to create the catch book.
    void applyInventory(const SidebandData& delta, const User& user);
    void applyCollection(const SidebandData& delta, User& user);
    // Called by the hub through the collection channel, so that a new subscriber starts with the
    // full book.
    std::vector<UserFishCollectionUpdatedEvent> replayCollection() const;

    // The strict form of getFish, for ids that must be in the game data.
    const Fish& requireFish(const std::string& fishId) const;
    // Tells whether the player has cast results waiting to be kept, lost or hooked again.
    bool isCastOpen() const;
    CatchScore scoreOf(const CastResult& castResult) const;
    LureWeightBox weightBoxOf(const std::string& fishId, int lureLevel) const;

    Handle<ConnectionServiceApi> connectionService;
    Handle<UserServiceApi> userService;
    // Empty until the first GlobalGameDataEvent with data, and replaced by each later one. The
    // lookups and formulas dereference it unchecked, so isValid should hold before they are used.
    Ref<GlobalGameData> globalGameData;

    // The channels are registered in the constructor. Deltas publish on all of them but the
    // equipped lure channel, which selectLure alone uses. upgradeLure and selectLocation also
    // publish on theirs directly.
    EventHubChannel<UserLocationsUpdatedEvent> _locationsChannel;
    EventHubChannel<UserLuresUpdatedEvent> _luresChannel;
    EventHubChannel<UserRodsUpdatedEvent> _rodsChannel;
    EventHubChannel<EquippedLureEvent> _equippedLureChannel;
    EventHubChannel<UserInventoryBoostsUpdatedEvent> _boostsChannel;
    EventHubChannel<UserFishCollectionUpdatedEvent> _collectionChannel;
};

} // namespace tidelark
