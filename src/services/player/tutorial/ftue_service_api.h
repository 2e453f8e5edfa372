// The named stages of the first-time tutorial, which the server records for each player.
#pragma once

#include "core/events/event_bus.h"
#include "engine/async/promise.h"

namespace tidelark {

struct RewardedItem;

/// The whole first-time flow has ended.
struct FTUECompleteEvent : Quillon::EventBase {};

class FtueServiceApi {
public:
    static constexpr const char* FB_INCENTIVE_GRANT = "fbIncentiveGrant";
    static constexpr const char* CAST_AND_LURE_TUTORIAL_COMPLETE = "castAndLureTutorialComplete";
    static constexpr const char* UPGRADE_AND_EQUIP_LURE_TUTORIAL_COMPLETE = "upgradeAndEquipLureTutorialComplete";
    static constexpr const char* FTUE_MILESTONE_1_COMPLETE = "ftueMilestone1Complete";
    static constexpr const char* H2H_CAST_COMPLETE = "h2hCastComplete";
    static constexpr const char* H2H_OPEN_GIFT_COMPLETE = "h2hOpenGiftComplete";
    static constexpr const char* H2H_1ST_LURE_UPGRADE_COMPLETE = "h2h1stLureUpgradeComplete";
    static constexpr const char* H2H_COMPLETE = "h2hComplete";
    static constexpr const char* H2H_2ND_LURE_UPGRADE_COMPLETE = "h2h2ndLureUpgradeComplete";
    static constexpr const char* CHANCE_GRANT = "chanceGrant";
    static constexpr const char* fbIncentiveRewardId = "fbConnectIncentive";
    static constexpr const char* h2hFtueRewardId = "reward.mysterybox.tier-1.bronze";

    virtual ~FtueServiceApi() = default;

    /// False, without asking the server, for a stage that is already done.
    virtual Task<bool> updateStage(std::string stage) = 0;
    /// Asks the server even for a stage that is done.
    virtual Task<Ref<RewardedItem>> updateStageAndGetGrant(std::string stage) = 0;
    virtual bool hasStage(const std::string& stage) const = 0;
};

} // namespace tidelark
