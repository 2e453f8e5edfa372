// The implementation of AdventureServiceApi.
#pragma once

#include "services/progression/adventures/adventure_service_api.h"
#include "services/progression/linked_record_service.h"

namespace tidelark {

class AdventureService : public LinkedRecordService<AdventureUserData, UserAdventureDataUpdatedEvent>,
                         public AdventureServiceApi {
public:
    AdventureService();

    Task<Ref<AdventureReward>> claimAdventureTierReward(std::string adventureId, int tierIndex) override;
    Task<Ref<AdventureReward>> claimAdventureReward(std::string adventureId, int itemIndex) override;
    Task<Ref<AdventureLeaderboard>> getAdventureGroupLeaderboard(std::string adventureGroupId) override;
    Task<> extendAdventure(std::string adventureId) override;
    Task<std::vector<Ref<RewardedItem>>> purchaseAdventureStoreItem(std::string adventureId,
                                                                    std::string adventureStoreItemId) override;

    Ref<AdventureConfig> getConfig(const std::string& adventureId) const override;
    std::optional<AdventureGroupRewards> getAdventureGroupRewardTemplate(const std::string& templateId) const override;

private:
    // Replaces the whole set of definitions; a null update is ignored and keeps the previous set.
    void handleAdventureTopicUpdates(const Ref<AdventureData>& adventureData);
    void handleSidebandData(const SidebandData& sideband) override;
    // Changes the record passed in, not the service, which is why it can be const.
    bool applyReferences(AdventureUserData& record) const override;
    // Pairs the record with the latest definitions, the same set that applyReferences links from.
    UserAdventureDataUpdatedEvent makeUpdatedEvent(const Ref<AdventureUserData>& record) const override;

    // Null until the first update from the topic. getConfig, getAdventureGroupRewardTemplate and
    // applyReferences each check for that and answer null, no value or false.
    Ref<AdventureData> lastAdventureData;
};

} // namespace tidelark
