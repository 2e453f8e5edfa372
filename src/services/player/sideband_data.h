// A change to the player's state. An absent member means unchanged; each present one has one service that applies it.
#pragma once

#include "connection/sideband.h"
#include "core/json/json_wrapper.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/user.h"

namespace tidelark {

// Bundles the partial updates to a player's state that can arrive together in one message. Absence
// is expressed in two ways: an empty `Ref` for single objects, and an empty `std::optional` for
// collections and plain values. A few members are also reachable through small interfaces, so code
// outside the player services can read them without knowing this type.
struct CastResult;
struct DailyCatchLimit;
struct InstantCatchData;
struct LeaderboardSidebandData;
struct PassiveBonus;
struct PromoCodeEntry;
struct RewardGrant;
struct StoreItemDefn;
struct UserLocation;
struct UserLure;
struct UserNotificationData;
struct UserRod;

// Each of the last three bases asks for one getter, which the overrides at the end answer from the
// matching member.
struct SidebandData : ISidebandData,
                      ISidebandHasUserMessageData,
                      ISidebandHasUpdatedFriendChallengeStats,
                      ISidebandHasReferralUserData {
    // Keeps "no list sent" apart from "an empty list sent". Testing only whether the vector is
    // empty would lose that difference.
    template <class T>
    using OptionalList = std::optional<std::vector<Ref<T>>>;

    Ref<Wallet> wallet;
    Ref<UserNotificationData> notificationData;
    std::optional<OrderedSet<std::string>> updatedFtueStages;
    OptionalList<PromoCodeEntry> updatedPromoCodeEntries;
    std::optional<OrderedSet<std::string>> removedActivePromotionalContestIds;
    OptionalList<RewardGrant> rewardsAdded;
    // Removals carry just the grant ids, while `rewardsAdded` carries whole grants.
    std::optional<OrderedSet<int64_t>> rewardGrantIdsRemoved;
    OptionalList<PassiveBonus> passiveBonuses;
    Ref<ReferralUserData> referralUserData;
    Ref<MysteryBoxUserData> mysteryBoxUserData;
    // This counter and the two further down, `dailyLuresPurchased` and `tagItemsPurchased`, have
    // the same types as counters inside `Store`, so they can be sent without the whole store.
    std::optional<OrderedMap<std::string, int>> storeItemsPurchased;
    std::optional<JsonWrapper<std::vector<Ref<StoreItemDefn>>>> updatedStoreItems;
    Ref<Store> store;
    OptionalList<UserLure> updatedUserLures;
    OptionalList<UserLocation> updatedUserLocations;
    OptionalList<UserRod> updatedUserRods;
    std::optional<OrderedMap<RarityType, int>> dailyLuresPurchased;
    std::optional<OrderedMap<std::string, int>> tagItemsPurchased;
    std::optional<OrderedMap<std::string, Ref<LeaderboardSidebandData>>> updatedLeaderboardData;
    Ref<GiftUserData> giftUserData;
    Ref<TournamentUserData> tournamentUserData;
    std::optional<OrderedMap<std::string, Ref<MessagingUserState>>> messagingUserState;
    // Holds a single pair, so one message can update the stats under one string key at most.
    Ref<Pair<std::string, Ref<FriendChallengeStats>>> updatedFriendChallengeStats;
    Ref<AchievementUserData> achievements;
    Ref<AdventureUserData> adventures;
    Ref<RewardSeasonUserData> rewardSeason;
    Ref<TargetedAdsConsentState> targetedAdsConsentState;
    std::optional<Instant> bannerAdsDisabled;
    Ref<UserMessageData> userMessageData;
    Ref<UserLevel> level;
    Ref<InstantCatchData> instantCatch;
    /// A wrapper without a value closes the cast.
    std::optional<JsonWrapper<OptionalList<CastResult>>> castResults;
    Ref<DailyCatchLimit> dailyCatchLimit;
    std::optional<FishCollection::StatsByLevel> updatedFishCollectionStats;
    // Maps a number to a set of numbers, so several claimed rewards can be listed under one key.
    std::optional<OrderedMap<int, OrderedSet<int>>> updatedLocationStarClaimedRewards;
    std::optional<OrderedMap<BoostType, int>> inventoryBoosts;
    std::optional<OrderedSet<BoostType>> lastCastBoosts;
    OptionalList<LevelUpReward> levelUpRewards;
    Ref<WatchAndEarnUserData> watchAndEarnUserData;
    Ref<MatchUserData> matchUserData;
    Ref<H2HUserData> h2hUserData;
    Ref<PrizeWheelUserData> prizeWheelUserData;
    Ref<LureSchoolUserData> LureSchool;

    // Returns the member as it is. An empty `Ref` means the message brought no change of this
    // kind, so callers must test it first; the same goes for the other two getters.
    Ref<UserMessageData> getUserMessageData() const override { return userMessageData; }
    Ref<Pair<std::string, Ref<FriendChallengeStats>>> getUpdatedFriendChallengeStats() const override {
        return updatedFriendChallengeStats;
    }
    Ref<ReferralUserData> getReferralUserData() const override { return referralUserData; }
};

} // namespace tidelark
