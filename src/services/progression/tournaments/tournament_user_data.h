// The player's tournament entries and their progress per stage. A sideband replaces the whole record.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "services/player/tournament/tournament_config.h"

#include <optional>

namespace tidelark {

struct CohortInfo {
    std::string id;
    int tier = 0;
};

struct TournamentUserData {
    /// The player's best result for one objective fish.
    struct ChallengeFishStats {
        int points = 0;
        int stars = 0;
        float weight = 0;
    };

    struct ObjectiveResults {
        /// By fish id.
        OrderedMap<std::string, Ref<ChallengeFishStats>> fishStats;
    };

    struct StageData {
        int roundsStarted = 0;
        int roundsCompleted = 0;
        /// The server has settled the stage's results.
        bool processed = false;
        Ref<ObjectiveResults> objectiveResults;
    };

    struct TournamentEntry {
        std::string tournamentId;
        CategoryType category = CategoryType::hourly;
        Ref<CohortInfo> cohort;
        /// Leaderboards exist per instance.
        std::string tournamentInstanceId;
        /// The TournamentRewardDefn won with this entry, or 0.
        std::int64_t rewardDefnId = 0;
        std::optional<OrderedMap<int, Ref<StageData>>> stages;
        /// The stage at which the player fell below the cut.
        std::optional<int> eliminatedStageIndex;

        /// Empty when the stage has no record.
        Ref<StageData> getStageData(int stage) const;
        int getStageRoundsCompleted(int stage) const;
        /// The rounds started after the first.
        int getStageReplays(int stage) const;
        bool isStageRoundCompleted(int stage) const { return getStageRoundsCompleted(stage) > 0; }
        bool isWaitingForStageToProcess(int stage) const;
        bool hasMissedCut(int stage) const;
        bool canBuyBackIntoStage(int stage, const TournamentConfig& config) const;
        int getStagesCompleted() const;

    private:
        bool wasEliminatedBy(int stage) const;
    };

    struct RatingData {
        std::vector<float> finalPercentiles;
    };

    struct CompletedCategoryStats {
        std::vector<Ref<TournamentEntry>> recent;
        std::vector<Ref<TournamentEntry>> top;
    };

    struct HistoryStats {
        int tournamentsEntered = 0;
    };

    /// By tournament id.
    OrderedMap<std::string, Ref<TournamentEntry>> activeEntries;
    OrderedMap<CategoryType, CompletedCategoryStats> completedSubset;
    OrderedMap<CategoryType, std::vector<std::string>> preAutoJoined;
    OrderedMap<CategoryType, RatingData> ratingData;
    Ref<HistoryStats> historyStats;
    /// The prices of the real-money entry tokens that the player holds.
    std::vector<float> realMoneyTokens;
    /// The location of rod packs that name none.
    std::string rodPackAutoLocation;
    /// The recent entries of every category. Not on the wire.
    std::vector<Ref<TournamentEntry>> completedEntries;

    bool hasRealMoneyToken(float price) const { return contains(realMoneyTokens, price); }

private:
    DESCRIBED;
    void gatherCompletedEntries();
};

} // namespace tidelark
