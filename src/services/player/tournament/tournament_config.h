// The definition of one tournament: its stages in time, its category, its entry requirements and its display data.
// Every time query reads the game clock afresh.
#pragma once

#include "engine/math/color.h"
#include "engine/time/period.h"
#include "services/player/rewards/bag_reward.h"
#include "services/player/store/currency_price.h"
#include "services/player/tournament/category_type.h"
#include "services/player/tournament/entry_requirement.h"

namespace tidelark {

struct TournamentObjectivesConfig {
    std::vector<std::string> fishIds;
};

struct TournamentConfig {
    /// In place of a stage's index.
    static constexpr int ACTIVE_STAGE = -1;

    struct BaseStageConfig {
        Instant startTime;
        Instant endTime;
    };

    struct StageConfig {
        int cutLine = 0;
        Ref<TournamentObjectivesConfig> objectivesConfig;
        std::optional<CurrencyPrice> rebuyPrice;
    };

    /// Adjusts the coin reward from a cohort tier upward.
    struct RewardTierConfig {
        int minTier = 0;
        int virtualRewardPercentAdjust = 0;
    };

    struct CategoryConfig {
        CategoryType category{};
        int maxParticipants = 0;
        std::optional<CurrencyPrice> replayCost;
        int maxReplays = 0;
        Ref<BagRewardPreview> rewardPreview;
        std::vector<Ref<RewardTierConfig>> rewardTiers;
        std::vector<Ref<StageConfig>> stages;
        /// Set by the tournament service.
        Handle<TournamentConfig> tournamentConfig;

        /// Empty when the cohort is below every tier.
        Ref<RewardTierConfig> getRewardForCohortTier(int cohortTier) const;
        Color getColor() const;
        Color getBorderColor() const;
        std::string getName() const;
    };

    struct MetaData {
        bool ignoreToaster = false;
        bool featured = false;
        bool displayWhenIneligible = false;
        std::string rewardTableTournamentId;
    };

    /// The scoring of another game on the same server.
    struct TiebreakerPoints {
        int targetBall = 0;
        int twoBallsSameShot = 0;
        int threePlusBallsSameShot = 0;
        int kickShot = 0;
        int bankShot = 0;

        int pointsForPocketingMultipleBalls(int count) const;
    };

    std::string name;
    std::string displayName;
    bool vcPointsEnabled = false;
    Ref<CategoryConfig> categoryConfig;
    std::string rules;
    std::string imageUrl;
    Ref<TiebreakerPoints> tiebreakerPoints;
    std::string rewardTableHash;
    std::vector<BaseStageConfig> stages;
    bool resetStageScores = false;
    std::vector<Ref<EntryRequirement>> entryRequirements;
    Ref<MetaData> metadata;

    /// That of the schedule entry that holds this.
    std::string id;
    /// How long before its start, and after its end, the tournament is shown.
    Duration openDuration;
    Duration closeDuration;

    std::string localizedRules() const;
    bool featured() const { return metadata && metadata->featured; }
    bool ignoreToaster() const { return metadata && metadata->ignoreToaster; }
    const std::string& getName() const { return name; }
    bool hasRewardsDefined() const;

    /// Both are the present moment when there are no stages.
    Instant getStartTime() const;
    Instant getEndTime() const;
    /// Between two stages, the earlier.
    int getActiveStageIndex() const;
    const BaseStageConfig& getActiveStageBaseConfig() const { return stages.at(size_t(getActiveStageIndex())); }
    /// For a stage that does not exist, the tournament's own time.
    Instant getStageStartTime(int index = ACTIVE_STAGE) const;
    Instant getStageEndTime(int index = ACTIVE_STAGE) const;
    bool hasStarted() const;
    bool hasEnded() const;
    bool hasStageStarted(int index = ACTIVE_STAGE) const;
    bool hasStageEnded(int index = ACTIVE_STAGE) const;
    bool isPlayable(int index = ACTIVE_STAGE) const;
    bool isAccessible() const;

    bool isMultiStage() const { return stages.size() > 1; }
    /// It follows from another tournament, or leads to one.
    bool isDaisyChained() const;
    bool isMultiStageOrDaisyChainedTournament() const { return isMultiStage() || isDaisyChained(); }

private:
    DESCRIBED;
    void afterRead();
    BaseStageConfig wholeSpan(Instant now) const;
    BaseStageConfig stageSpan(int index, Instant now) const;

    Period _openPeriod;
    Period _closePeriod;
};

} // namespace tidelark
