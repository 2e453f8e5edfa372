// The player's progress in missions. The computed values need the links to the definitions, which the achievement
// service makes before it publishes a record.
#pragma once

#include "engine/json/json.h"
#include "engine/object/containers.h"
#include "services/progression/achievements/achievement_config.h"

namespace tidelark {

/// Progress in one group.
struct UserAchievement {
    /// Progress on one goal.
    struct Item {
        enum class State { Achieved, Failed };

        int progressAmount = 0;
        bool rewardClaimed = false;
        bool usePremiumRewards = false;
        /// Absent while the goal is open.
        std::optional<State> state;
        std::optional<Instant> expirationTime;

        int itemIndex = 0;
        Ref<AchievementConfig::Item> config;

        bool isAvailable() const { return !state; }
        bool isAchieved() const { return state == State::Achieved; }
        bool isFailed() const { return state == State::Failed; }
        bool hasRewardsToClaim() const { return isAchieved() && !rewardClaimed && config->hasRewards(); }
        bool canSkip() const { return !isAchieved() && config->skipPrice; }
    };

    bool usePremiumRewards = false;
    /// In the order of the definition's goals.
    std::vector<Ref<Item>> items;

    // Not on the wire.
    std::string id;
    Ref<AchievementConfig> config;

    /// False, with nothing changed, when the definition has fewer goals than this record.
    bool link(const Ref<AchievementConfig>& definition);

    /// Zero for a group without an end, which never expires.
    Duration timeRemaining() const;
    bool isExpired() const { return config->hasExpirationTime() && timeRemaining() <= Duration::zero(); }
    bool expired() const { return isExpired(); }

    /// Every goal is achieved and claimed.
    bool completed() const;
    bool allItemRewardsClaimed() const { return !firstAvailableItem() && !firstNonCollectedItem(); }
    /// The group's own reward.
    bool hasRewardsToClaim() const { return completed() && config->hasRewards(); }
    bool canUpgradeRewards() const { return !usePremiumRewards && config->premiumReward(); }

    Ref<Item> firstAvailableItem() const;
    Ref<Item> firstLockedItem() const;
    Ref<Item> firstNonCollectedItem() const;
};

struct AchievementUserData {
    using Groups = OrderedMap<std::string, Ref<UserAchievement>>;

    Groups activeAchievements;
    OrderedMap<std::string, RawJson> completedAchievements;

    /// False for a record that lacked the list, which differs from having no missions.
    bool listsActiveAchievements() const { return _activeAchievements.has_value(); }
    bool newChallengeExists() const { return activeAchievements.size() > 1; }

private:
    DESCRIBED;
    void deriveValues();

    std::optional<Groups> _activeAchievements;
};

} // namespace tidelark
