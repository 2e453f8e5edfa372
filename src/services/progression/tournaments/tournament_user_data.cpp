/*
 * Describes how the player's tournament record is read and derives stage progress from it. The
 * queries about a single stage rest on getStageData, so a stage without a record counts as one
 * without rounds. Elimination needs both a processed stage and an eliminated index, which
 * wasEliminatedBy combines for hasMissedCut and canBuyBackIntoStage.
 */
#include "services/progression/tournaments/tournament_user_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

using TournamentEntry = TournamentUserData::TournamentEntry;

DESCRIBE(CohortInfo) {
    FIELDS(id, tier);
}
DESCRIBE(TournamentUserData::ChallengeFishStats) {
    FIELDS(points, stars, weight);
}
DESCRIBE(TournamentUserData::ObjectiveResults) {
    FIELD(fishStats);
}
DESCRIBE(TournamentUserData::StageData) {
    FIELDS(roundsStarted, roundsCompleted, processed, objectiveResults);
}
DESCRIBE(TournamentEntry) {
    FIELD_AS(tournamentId, "id");
    FIELDS(category, cohort, tournamentInstanceId, rewardDefnId, stages, eliminatedStageIndex);
}
DESCRIBE(TournamentUserData::RatingData) {
    FIELD(finalPercentiles);
}
DESCRIBE(TournamentUserData::CompletedCategoryStats) {
    FIELDS(recent, top);
}
DESCRIBE(TournamentUserData::HistoryStats) {
    FIELD(tournamentsEntered);
}
DESCRIBE(TournamentUserData) {
    FIELDS(activeEntries, completedSubset, preAutoJoined, ratingData, historyStats, realMoneyTokens,
           rodPackAutoLocation);
    // completedEntries is not among the fields, so it has to be rebuilt from completedSubset after
    // reading.
    AFTER_READ(gatherCompletedEntries);
}

void TournamentUserData::gatherCompletedEntries() {
    // Without this, a second read into the same object would list the entries twice.
    completedEntries.clear();
    for (const auto& [category, stats] : completedSubset)
        completedEntries.insert(completedEntries.end(), stats.recent.begin(), stats.recent.end());
}

Ref<TournamentUserData::StageData> TournamentEntry::getStageData(int stage) const {
    return stages ? valueOr(*stages, stage) : nullptr;
}

int TournamentEntry::getStageRoundsCompleted(int stage) const {
    const auto data = getStageData(stage);
    return data ? data->roundsCompleted : 0;
}

int TournamentEntry::getStageReplays(int stage) const {
    const auto data = getStageData(stage);
    // The max keeps a stage with no started round at 0 instead of -1; three started rounds give 2
    // replays.
    return data ? std::max(1, data->roundsStarted) - 1 : 0;
}

bool TournamentEntry::isWaitingForStageToProcess(int stage) const {
    const auto data = getStageData(stage);
    return data && !data->processed;
}

bool TournamentEntry::hasMissedCut(int stage) const {
    // Without any stage data nothing counts as missed. Once there is some, a stage without a
    // completed round does.
    return stages && (!isStageRoundCompleted(stage) || wasEliminatedBy(stage));
}

bool TournamentEntry::canBuyBackIntoStage(int stage, const TournamentConfig& config) const {
    // Stage 0 has no stage before it, so it can never be bought back into.
    const int previous = stage - 1;
    return previous >= 0 && isStageRoundCompleted(previous) && wasEliminatedBy(previous) &&
           !config.hasStageEnded(stage);
}

int TournamentEntry::getStagesCompleted() const {
    if (!stages || stages->empty()) return 0;
    // Indexes start at 0, so a player eliminated at stage 2 has completed three stages: 0, 1 and
    // 2.
    if (eliminatedStageIndex) return *eliminatedStageIndex + 1;
    return int(
        std::ranges::count_if(*stages, [this](const auto& stage) { return isStageRoundCompleted(stage.first); }));
}

bool TournamentEntry::wasEliminatedBy(int stage) const {
    const auto data = getStageData(stage);
    // Elimination carries forward: with index 1, stage 0 gives false, while stages 1 and 2 give
    // true once their own records are processed.
    return data && data->processed && eliminatedStageIndex && *eliminatedStageIndex <= stage;
}

} // namespace tidelark
