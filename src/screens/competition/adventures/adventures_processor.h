// Shows the results of each adventure that has ended with something still to claim, and makes that screen's claims.
#pragma once

#include "engine/async/cancellation.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class AdventureServiceApi;
class RewardServiceApi;
struct AdventureGroupRewardGrant;
struct UserAdventure;

/// For the results screen and the leaderboard.
struct AdventureLeaderboardSetupData : ISetupData {
    /// Empty without a placement reward.
    Ref<AdventureGroupRewardGrant> rewardGrant;
    Ref<UserAdventure> adventure;
};

struct AdventuresProcessor {
    static Task<> processAdventuresResults(CancellationToken cancellationToken);

    /// These end when what was granted has been presented, or at once after a refusal, which is logged.
    static Task<> claimAdventureGroupReward(RewardServiceApi& rewards, const Ref<AdventureGroupRewardGrant>& grant);
    static Task<> claimUnclaimedAdventureRewards(AdventureServiceApi& adventures, const std::string& adventureId);
};

} // namespace tidelark
