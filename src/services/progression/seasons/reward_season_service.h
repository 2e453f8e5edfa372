// The implementation of RewardSeasonServiceApi.
#pragma once

#include "services/progression/linked_record_service.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/seasons/reward_season_topic.h"

namespace tidelark {

// Answers for the season pass from two sources: the last definitions received, held here, and the
// player's record, handled with the base class. The simple getters read the held copy directly and
// never wait for the server. The private overrides supply what is particular to seasons, such as
// linking a record to its definitions and wrapping it in its event.
class RewardSeasonService : public LinkedRecordService<RewardSeasonUserData, UserRewardSeasonDataUpdatedEvent>,
                            public RewardSeasonServiceApi {
public:
    RewardSeasonService();

    Task<Ref<RewardedItem>> claimRewardSeasonItemReward(std::string seasonId, int stage, bool standard) override;
    Ref<RewardSeasonConfig> getConfig(const std::string& seasonId) const override;
    float getMedalsPerkMult() const override { return lastRewardSeasonData.medalPerkMult; }
    float getOpenBagPerkMult() const override { return lastRewardSeasonData.openBagPerkMult; }
    std::optional<Instant> getNextSeasonStartTime() const override { return lastRewardSeasonData.nextSeasonStartTime; }
    Ref<RewardSeasonConfig> getPreviousRewardSeasonConfig() const override { return lastRewardSeasonData.prevConfig; }
    std::string getPreSeasonHeaderImageUrl() const override { return lastRewardSeasonData.preSeasonHeaderImageUrl; }
    Task<> purchaseStageUnlock(std::string seasonId, int stage, CurrencyPrice expectedPrice) override;
    bool isEligibleForBundlePurchase() const override;

private:
    void handleRewardSeasonTopicUpdates(const Ref<RewardSeasonData>& data);
    void handleSidebandData(const SidebandData& sideband) override;
    bool applyReferences(RewardSeasonUserData& record) const override;
    UserRewardSeasonDataUpdatedEvent makeUpdatedEvent(const Ref<RewardSeasonUserData>& record) const override;

    // Before the first topic message this holds no configs and both multipliers are 1, so the
    // getters can be called at once. Each update with data replaces it whole, dropping older
    // seasons.
    RewardSeasonData lastRewardSeasonData;
};

} // namespace tidelark
