// The player's progress in the running season and in earlier ones.
#pragma once

#include "services/player/store/currency_price.h"
#include "services/progression/seasons/reward_season_config.h"

namespace tidelark {

struct RewardSeasonUserData {
    struct Entry {
        struct Stage {
            bool unlocked = false;
            bool collectedStandardReward = false;
            bool collectedPremiumReward = false;
            int stage = 0;
        };

        std::string seasonId;
        /// Parallel to the definition's stages.
        std::vector<Ref<Stage>> stages;
        bool boughtSeasonPass = false;
        /// Linked by the service; empty for a season older than the previous one.
        Ref<RewardSeasonConfig> config;

        bool hasBoughtSeasonPass() const { return boughtSeasonPass; }
        /// The first locked stage, if any.
        Ref<Stage> getCurrentStage() const;
        /// Its position, or -1.
        int getCurrentStageIndex() const;
        Ref<Stage> getStage(int stage) const;
        Ref<RewardSeasonConfig::Stage> getStageConfig(int stage) const;

        /// The first stage, locked or not, with something uncollected, or -1. The premium reward always counts.
        int getCurrentUnclaimedStageIndex() const;
        bool hasUnclaimedStandardRewards() const;
        /// Whether or not the pass was bought.
        bool hasUnclaimedPremiumRewards() const;

        /// Every stage up to the vault is unlocked.
        bool isRewardSeasonComplete() const;
        bool isVaultAndRewardSeasonComplete() const { return !getCurrentStage(); }
        int getNumberOfStagesUntilCompletion() const;
    };

    /// Earned towards the current stage.
    int points = 0;
    Ref<Entry> activeEntry;
    std::vector<Ref<Entry>> completedEntries;

    Ref<Entry> getEntry(const std::string& seasonId) const;
    /// What it costs to buy the current stage.
    CurrencyPrice getRankUpCurrencyPrice() const;
    int getTotalSeasonPoints() const;
};

} // namespace tidelark
