// The season pass: its definitions, its perks, and claiming or buying its stages.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/seasons/reward_season_user_data.h"

namespace tidelark {

struct RewardedItem;

/// The player's record, linked to its definitions. A new subscriber gets the latest one.
struct UserRewardSeasonDataUpdatedEvent : EventHubEvent {
    Ref<RewardSeasonUserData> rewardSeason;
};

class RewardSeasonServiceApi {
public:
    virtual ~RewardSeasonServiceApi() = default;

    /// `standard` is false for the premium reward.
    virtual Task<Ref<RewardedItem>> claimRewardSeasonItemReward(std::string seasonId, int stage, bool standard) = 0;
    /// Of the current or the previous season.
    virtual Ref<RewardSeasonConfig> getConfig(const std::string& seasonId) const = 0;
    // Both are 1 until the server has said otherwise.
    virtual float getMedalsPerkMult() const = 0;
    virtual float getOpenBagPerkMult() const = 0;
    virtual std::optional<Instant> getNextSeasonStartTime() const = 0;
    virtual Ref<RewardSeasonConfig> getPreviousRewardSeasonConfig() const = 0;
    virtual std::string getPreSeasonHeaderImageUrl() const = 0;
    virtual Task<> purchaseStageUnlock(std::string seasonId, int stage, CurrencyPrice expectedPrice) = 0;
    /// The season has room left for all the stages that the bundle unlocks.
    virtual bool isEligibleForBundlePurchase() const = 0;
};

} // namespace tidelark
