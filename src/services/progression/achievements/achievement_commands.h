// Claiming, skipping and upgrading missions.
#pragma once

#include "connection/commands/client_command.h"
#include "services/progression/achievements/achievement_service_api.h"

namespace tidelark {

struct ClaimAchievementRewardCommand : ClientCommand {
    // The mission row says so and stays usable.
    static constexpr bool callerHandlesRefusal = true;
    struct Params {
        std::string achievementId;
        /// Absent for the group's own reward.
        std::optional<int> itemIndex;
    };
    struct Result {
        Ref<AchievementReward> achievementReward;
    };
};

struct SkipAchievementItemCommand : ClientCommand {
    struct Params {
        std::string achievementId;
        int itemIndex = 0;
    };
};

struct UpgradeAchievementRewardsCommand : ClientCommand {
    struct Params {
        std::string achievementId;
    };
};

} // namespace tidelark
