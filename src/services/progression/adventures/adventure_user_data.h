// The player's progress in adventures. Apart from their expiry, the computed values need the links to the
// definitions, which the adventure service makes before it publishes a record.
#pragma once

#include "services/progression/adventures/adventure_config.h"

namespace tidelark {

struct UserAdventure {
    /// Progress on one goal.
    struct Item {
        enum class State { Achieved, Extended, Failed };
        enum class ActiveState { Pending, Active, Deactivated };

        /// What the server chose for this player.
        struct Params {
            /// A fish id, for a fish goal.
            std::string strParam;
            std::string locationId;
            std::optional<RarityType> rarity;
            std::vector<std::string> stringList;
            int count = 0;
            /// Catches by location, for a goal that spans several.
            OrderedMap<std::string, int> stringIntMap;
        };

        int progressAmount = 0;
        bool rewardClaimed = false;
        /// Absent while the goal is open.
        std::optional<State> state;
        std::optional<ActiveState> activeState;
        Ref<Params> parameters;

        int itemIndex = 0;
        /// Empty when the definition has fewer goals than the player.
        Ref<AdventureConfig::Item> config;

        bool isAvailable() const { return activeState == ActiveState::Active; }
        bool isAccomplished() const { return state == State::Achieved || isExtended(); }
        bool isExtended() const { return state == State::Extended; }
        bool isFailed() const { return state == State::Failed; }
        bool hasRewardsToClaim() const;
        bool isAccomplishedAndNoActionNeeded() const { return isAccomplished() && !hasRewardsToClaim(); }
    };

    struct AdventureGroupEntry {
        std::string adventureGroupId;
        int highestLeaderboardRankReached = 0;
    };

    /// In the order of the definition's goals.
    std::vector<Ref<Item>> items;
    int points = 0;
    /// Holds over the definition's start.
    std::optional<Instant> startTime;
    /// Counts only when the definition has no end.
    std::optional<Instant> expirationTime;
    std::optional<Instant> deactivationTime;
    std::vector<int> claimedRewardIndexes;
    Ref<AdventureGroupEntry> adventureGroupEntry;
    std::int64_t adventureCurrency = 0;
    OrderedMap<std::string, int> adventureStoreItemToTimesPurchasedMap;
    std::string instanceId;

    // Not on the wire.
    std::string id;
    Ref<AdventureConfig> config;
    OrderedMap<std::string, std::vector<Ref<Item>>> adventureItemsByCategoryMap;

    void link(const Ref<AdventureConfig>& definition);

    /// Zero for an adventure without an end, which therefore counts as expired.
    Duration timeRemaining() const;
    bool isExpired() const { return timeRemaining() <= Duration::zero(); }

    /// Counts an unclaimed goal even when it has no rewards.
    bool hasItemRewardsToClaim() const;
    bool hasTierRewardsToClaim() const;
    bool hasAnyRewardsToClaim() const { return hasItemRewardsToClaim() || hasTierRewardsToClaim(); }
    int getMaxPointValue() const;

    Ref<Item> firstAvailableItem() const;
    Ref<Item> firstLockedItem() const;
    Ref<Item> firstNonCollectedItem() const;
    Ref<Item> currentItem() const;

    bool allTierRewardsClaimed() const;
    /// The number of tiers when all are claimed.
    int nextUnclaimedRewardTierIndex() const;
    bool allItemsCompleted() const;
    bool adventureFullyCompleted() const { return allItemsCompleted() && allTierRewardsClaimed(); }
    bool allItemRewardsClaimed() const { return !firstAvailableItem() && !firstNonCollectedItem(); }

    // An unknown category is locked and complete, and has no times.
    std::optional<Instant> categoryStartTime(const std::string& categoryId) const;
    std::optional<Instant> categoryExpirationTime(const std::string& categoryId) const;
    bool categoryHasExpirationTime(const std::string& categoryId) const;
    bool categoryHasExpired(const std::string& categoryId) const;
    Duration categoryTimeRemaining(const std::string& categoryId) const;
    Duration categoryTimeUntilStart(const std::string& categoryId) const;
    bool categoryLocked(const std::string& categoryId) const;
    bool categoryHasRewardsToClaim(const std::string& categoryId) const;
    bool categoryIsComplete(const std::string& categoryId) const;
};

struct AdventureUserData {
    using Adventures = OrderedMap<std::string, Ref<UserAdventure>>;

    Adventures activeAdventures;
    OrderedMap<std::string, RawJson> completedAdventures;

    /// False for a record that lacked the list, which differs from having no adventures.
    bool listsActiveAdventures() const { return _activeAdventures.has_value(); }
    /// Those that have not expired.
    std::vector<Ref<UserAdventure>> getActiveAdventures() const;
    bool newAdventureExists() const { return activeAdventures.size() > 1; }

private:
    DESCRIBED;
    void deriveValues();

    std::optional<Adventures> _activeAdventures;
};

} // namespace tidelark
