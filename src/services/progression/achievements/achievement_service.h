// The implementation of AchievementServiceApi.
#pragma once

#include "services/progression/achievements/achievement_service_api.h"
#include "services/progression/linked_record_service.h"

namespace tidelark {

// The base handles the player's record, while this class adds the definitions and the commands.
// The private overrides are reached through the base.
class AchievementService : public LinkedRecordService<AchievementUserData, UserAchievementDataUpdatedEvent>,
                           public AchievementServiceApi {
public:
    AchievementService();

    Task<Ref<AchievementReward>> claimAchievementReward(std::string achievementId) override;
    Task<Ref<AchievementReward>> claimAchievementItemReward(std::string achievementId, int itemIndex) override;
    Task<> skipAchievementItemReward(std::string achievementId, int itemIndex) override;
    Task<> upgradeAchievementRewards(std::string achievementId) override;
    // Null for a completed group as well as for an unknown id, and for every id before the first
    // definitions.
    Ref<AchievementConfig> getConfig(const std::string& achievementId) const override;

private:
    void handleAchievementTopicUpdates(const Ref<AchievementData>& achievementData);
    void handleSidebandData(const SidebandData& sideband) override;
    // Writes the links into the record itself; after a false result it may be partly linked.
    bool applyReferences(AchievementUserData& record) const override;
    UserAchievementDataUpdatedEvent makeUpdatedEvent(const Ref<AchievementUserData>& record) const override;

    // Replaced as a whole by each topic update that is not empty. Events share this object, so it
    // should not be edited in place.
    Ref<AchievementData> lastAchievementData;
};

} // namespace tidelark
