/*
 * Answers questions about season progress from each stage's flags and the definition linked to its
 * entry. Much of it turns on the first locked stage: its position gives the points already passed
 * and the stages still to go, and its definition the price of the next unlock. Without a linked
 * config, price and passed points are zero.
 */
#include "services/progression/seasons/reward_season_user_data.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"

namespace tidelark {

using SeasonEntry = RewardSeasonUserData::Entry;

DESCRIBE(SeasonEntry::Stage) {
    FIELDS(unlocked, collectedStandardReward, collectedPremiumReward, stage);
}
DESCRIBE(SeasonEntry) {
    // The config isn't read here; RewardSeasonService::applyReferences sets it afterwards.
    FIELDS(seasonId, stages, boughtSeasonPass);
}
DESCRIBE(RewardSeasonUserData) {
    FIELDS(points, activeEntry, completedEntries);
}

namespace {

Ref<RewardSeasonConfig::Stage> definitionOf(const SeasonEntry& entry, const SeasonEntry::Stage& stage) {
    // The stage number serves as a position here, hence the range check; getStageConfig searches
    // by number instead.
    const bool known = entry.config && stage.stage >= 0 && stage.stage < std::ssize(entry.config->stages);
    return known ? entry.config->stages[stage.stage] : nullptr;
}

bool owesStandardReward(const SeasonEntry& entry, const SeasonEntry::Stage& stage) {
    const auto definition = definitionOf(entry, stage);
    return definition && definition->hasStandardReward() && !stage.collectedStandardReward;
}

bool owesPremiumReward(const SeasonEntry& entry, const SeasonEntry::Stage& stage) {
    const auto definition = definitionOf(entry, stage);
    return definition && definition->hasPremiumReward() && !stage.collectedPremiumReward;
}

bool hasVault(const SeasonEntry& entry) {
    return entry.config && entry.config->vaultIndex >= 0;
}

/// Nothing for a season whose stages are all unlocked.
int pointsOfPassedStages(const Ref<SeasonEntry>& entry) {
    if (!entry || !entry->config) return 0;
    const auto& cumulative = entry->config->pointsRequiredForStage;
    const int current = entry->getCurrentStageIndex();
    // For cumulative points 100, 250, 450 and index 2, two stages are passed and the result is
    // cumulative[1], 250. Index 0 and -1 both give 0.
    return current >= 1 && current <= std::ssize(cumulative) ? cumulative[current - 1] : 0;
}

} // namespace

Ref<SeasonEntry::Stage> SeasonEntry::getCurrentStage() const {
    return firstOrDefault(stages, [](const auto& stage) { return !stage->unlocked; });
}

int SeasonEntry::getCurrentStageIndex() const {
    return indexOf(stages, getCurrentStage());
}

Ref<SeasonEntry::Stage> SeasonEntry::getStage(int stage) const {
    return firstOrDefault(stages, [&](const auto& candidate) { return candidate->stage == stage; });
}

Ref<RewardSeasonConfig::Stage> SeasonEntry::getStageConfig(int stage) const {
    return config ? config->getStage(stage) : nullptr;
}

int SeasonEntry::getCurrentUnclaimedStageIndex() const {
    const auto isUnclaimed = [this](const auto& stage) {
        return owesStandardReward(*this, *stage) || !stage->collectedPremiumReward;
    };
    return indexOf(stages, firstOrDefault(stages, isUnclaimed));
}

bool SeasonEntry::hasUnclaimedStandardRewards() const {
    return std::ranges::any_of(
        stages, [this](const auto& stage) { return stage->unlocked && owesStandardReward(*this, *stage); });
}

bool SeasonEntry::hasUnclaimedPremiumRewards() const {
    return std::ranges::any_of(
        stages, [this](const auto& stage) { return stage->unlocked && owesPremiumReward(*this, *stage); });
}

bool SeasonEntry::isRewardSeasonComplete() const {
    // Past this line config is known to be set, which the test below relies on. With vaultIndex 9,
    // a locked stage 10 doesn't matter.
    if (!hasVault(*this)) return isVaultAndRewardSeasonComplete();
    return std::ranges::all_of(
        stages, [this](const auto& stage) { return stage->unlocked || stage->stage > config->vaultIndex; });
}

int SeasonEntry::getNumberOfStagesUntilCompletion() const {
    // A vaultIndex of 9 and current index 4 give 11 - 4 = 7, one more than the six stages 4 to 9;
    // isEligibleForBundlePurchase therefore compares with a strict less-than.
    return (hasVault(*this) ? config->vaultIndex + 2 : int(stages.size()) - 1) - getCurrentStageIndex();
}

Ref<SeasonEntry> RewardSeasonUserData::getEntry(const std::string& seasonId) const {
    if (activeEntry && activeEntry->seasonId == seasonId) return activeEntry;
    return firstOrDefault(completedEntries, [&](const auto& entry) { return entry->seasonId == seasonId; });
}

CurrencyPrice RewardSeasonUserData::getRankUpCurrencyPrice() const {
    if (!activeEntry || !activeEntry->config) return {0, CurrencyType::Premium};
    const auto current = activeEntry->getCurrentStage();
    const auto definition = activeEntry->getStageConfig(current ? current->stage : 0);
    const std::int64_t missingPoints = std::int64_t(definition ? definition->pointsRequired : 0) - points;
    // A stage of 200 points with 50 earned and a rate of 2 costs 150 * 2 = 300.
    return {float(int(activeEntry->config->pcPerPointRate * missingPoints)), CurrencyType::Premium};
}

int RewardSeasonUserData::getTotalSeasonPoints() const {
    // The points field covers only the current stage, so the passed ones are added: 50 and 250
    // make 300.
    int total = points + pointsOfPassedStages(activeEntry);
    for (const auto& entry : completedEntries) total += pointsOfPassedStages(entry);
    return total;
}

} // namespace tidelark
