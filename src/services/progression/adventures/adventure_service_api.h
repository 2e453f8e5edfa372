// Adventures: their definitions, and claiming, extending and buying. The player's progress is in `User::adventures`.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/adventures/adventure_rewards.h"
#include "services/progression/adventures/adventure_user_data.h"

namespace tidelark {

using AdventureGroupRewards = std::vector<Ref<AdventureGroupRewardDefn>>;

struct AdventureData {
    std::vector<Ref<AdventureConfig>> configs;
    std::vector<Ref<AdventureConfig>> completedConfigs;
    /// By template id.
    OrderedMap<std::string, AdventureGroupRewards> adventureGroupRewardTemplates;
};

/// The player's record, and the definitions that it is linked to. A new subscriber gets the latest one.
struct UserAdventureDataUpdatedEvent : EventHubEvent {
    Ref<AdventureUserData> adventure;
    Ref<AdventureData> adventureData;
};

class AdventureServiceApi {
public:
    virtual ~AdventureServiceApi() = default;

    virtual Task<Ref<AdventureReward>> claimAdventureTierReward(std::string adventureId, int tierIndex) = 0;
    /// An index of -1 claims all that is left in an adventure that has ended.
    virtual Task<Ref<AdventureReward>> claimAdventureReward(std::string adventureId, int itemIndex) = 0;
    virtual Task<Ref<AdventureLeaderboard>> getAdventureGroupLeaderboard(std::string adventureGroupId) = 0;
    virtual Task<> extendAdventure(std::string adventureId) = 0;
    virtual Task<std::vector<Ref<RewardedItem>>> purchaseAdventureStoreItem(std::string adventureId,
                                                                            std::string adventureStoreItemId) = 0;

    /// Of a running adventure only.
    virtual Ref<AdventureConfig> getConfig(const std::string& adventureId) const = 0;
    virtual std::optional<AdventureGroupRewards>
    getAdventureGroupRewardTemplate(const std::string& templateId) const = 0;
};

} // namespace tidelark
