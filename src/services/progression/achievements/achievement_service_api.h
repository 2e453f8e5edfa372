// Missions, which the server calls achievements. The player's progress is in `User::achievements`.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/achievements/achievement_user_data.h"

namespace tidelark {

struct BagReward;
struct RewardedItem;

struct AchievementData {
    std::vector<Ref<AchievementConfig>> configs;
    std::vector<Ref<AchievementConfig>> completedConfigs;
};

/// What the claim of a goal or a group gave.
struct AchievementReward {
    Ref<RewardedItem> rewardedItem;
    Ref<RewardedItem> rewardedBagItem;
    Ref<BagReward> bagReward;
};

/// The player's record, and the definitions that it is linked to. A new subscriber gets the latest one.
struct UserAchievementDataUpdatedEvent : EventHubEvent {
    Ref<AchievementUserData> achievement;
    /// Empty when a record without groups came before any definitions.
    Ref<AchievementData> achievementData;
};

class AchievementServiceApi {
public:
    virtual ~AchievementServiceApi() = default;

    /// The group's own reward.
    virtual Task<Ref<AchievementReward>> claimAchievementReward(std::string achievementId) = 0;
    virtual Task<Ref<AchievementReward>> claimAchievementItemReward(std::string achievementId, int itemIndex) = 0;
    virtual Task<> skipAchievementItemReward(std::string achievementId, int itemIndex) = 0;
    virtual Task<> upgradeAchievementRewards(std::string achievementId) = 0;
    /// Of a running group only.
    virtual Ref<AchievementConfig> getConfig(const std::string& achievementId) const = 0;
};

} // namespace tidelark
