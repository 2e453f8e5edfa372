// The definition of a group of missions: the daily, weekly or season ones.
#pragma once

#include "core/localization/translate.h"
#include "engine/math/color.h"
#include "engine/time/period.h"
#include "services/player/records/game_action.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

struct RewardInstance;

struct AchievementConfig : Object {
    /// One goal.
    struct Item {
        Ref<GameActionConfig::Item> gameActionConfigItem;
        /// Absent when it cannot be skipped.
        std::optional<CurrencyPrice> skipPrice;
        bool unlocksNext = false;
        /// The standard reward, then the premium one.
        std::vector<Ref<RewardInstance>> rewards;

        // Set after reading.
        int itemIndex = 0;
        Handle<AchievementConfig> achievementConfig;

        Ref<RewardInstance> standardReward() const { return rewards.empty() ? nullptr : rewards[0]; }
        Ref<RewardInstance> premiumReward() const { return rewards.size() < 2 ? nullptr : rewards[1]; }
        bool hasRewards() const { return !rewards.empty(); }
        /// Empty for a goal without a game action.
        std::string localizedDescription() const;
        /// Made on first use, and again in a new language.
        const Replacements& getReplacements() const;

    private:
        DESCRIBED;
        std::optional<Period> _duration;
        mutable std::optional<Replacements> replacementMap;
        /// The language that the texts among them are in.
        mutable std::string replacementStamp;
    };

    std::string id;
    /// The stem of its text keys, and its kind: "daily-missions", "weekly-missions" or "season-missions".
    std::string locId;
    std::optional<Instant> startTime;
    std::optional<Duration> duration;
    CurrencyPrice upgradeRewardsPrice;
    /// For the whole group: the standard reward, then the premium one.
    std::vector<Ref<RewardInstance>> rewards;
    std::vector<Ref<Item>> items;

    std::optional<Instant> expirationTime() const;
    bool hasExpirationTime() const { return expirationTime().has_value(); }
    /// Still false at the very instant of the end.
    bool hasExpired() const;

    Ref<RewardInstance> standardReward() const { return rewards.empty() ? nullptr : rewards[0]; }
    Ref<RewardInstance> premiumReward() const { return rewards.size() < 2 ? nullptr : rewards[1]; }
    bool hasRewards() const { return !rewards.empty(); }

    std::string localizedName() const { return translate("achievements.group-title-" + locId); }
    std::string localizedDescription() const;
    /// Transparent black for an unknown kind.
    Color getColor() const;

private:
    DESCRIBED;
    void deriveValues();

    std::optional<Period> _duration;
};

} // namespace tidelark
