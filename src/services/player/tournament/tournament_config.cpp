/*
 * Reads a tournament's definition and answers questions about its timing, rewards and links to
 * other tournaments. Time queries get a span, from `wholeSpan` for the tournament or `stageSpan`
 * for one stage, and compare it with the current time. `stageSpan` resolves ACTIVE_STAGE through
 * `getActiveStageIndex`, which itself relies on `wholeSpan`. The stages must be listed in order of
 * time, since the whole span runs from the first one's start to the last one's end.
 */
#include "services/player/tournament/tournament_config.h"

#include "core/localization/loc_manager.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/game_colors.h"

namespace tidelark {

DESCRIBE(TournamentObjectivesConfig) {
    FIELD(fishIds);
}

DESCRIBE(TournamentConfig::BaseStageConfig) {
    FIELDS(startTime, endTime);
}

DESCRIBE(TournamentConfig::StageConfig) {
    FIELDS(cutLine, objectivesConfig, rebuyPrice);
}

DESCRIBE(TournamentConfig::RewardTierConfig) {
    FIELDS(minTier, virtualRewardPercentAdjust);
}

DESCRIBE(TournamentConfig::CategoryConfig) {
    FIELDS(category, maxParticipants, replayCost, maxReplays, rewardPreview, rewardTiers, stages);
}

DESCRIBE(TournamentConfig::MetaData) {
    FIELDS(ignoreToaster, featured, displayWhenIneligible, rewardTableTournamentId);
}

DESCRIBE(TournamentConfig::TiebreakerPoints) {
    FIELDS(targetBall, twoBallsSameShot, threePlusBallsSameShot, kickShot, bankShot);
}

DESCRIBE(TournamentConfig) {
    FIELD(name);
    // The serialized periods go to private members; `afterRead` turns them into the public
    // durations that `isAccessible` uses.
    FIELD_AS(_openPeriod, "openDuration");
    FIELD_AS(_closePeriod, "closeDuration");
    FIELDS(displayName, vcPointsEnabled, categoryConfig, rules, imageUrl, tiebreakerPoints, rewardTableHash, stages,
           resetStageScores, entryRequirements, metadata);
    AFTER_READ(afterRead);
}

// Picks the highest `minTier` that does not exceed the cohort's tier, whatever the order of the
// list. With minimums 1, 5 and 10, tier 7 gets the entry for 5. Of two equal minimums the later
// entry wins.
Ref<TournamentConfig::RewardTierConfig> TournamentConfig::CategoryConfig::getRewardForCohortTier(int cohortTier) const {
    Ref<RewardTierConfig> best;
    for (const auto& tier : rewardTiers)
        if (tier->minTier <= cohortTier && (!best || tier->minTier >= best->minTier)) best = tier;
    return best;
}

Color TournamentConfig::CategoryConfig::getColor() const {
    // The theme is looked up by the category's enum name, so renaming a category also changes
    // which theme is found.
    return GameColors::instance()->getThemeByName(enumName(category)).backgroundColor;
}

Color TournamentConfig::CategoryConfig::getBorderColor() const {
    return GameColors::instance()->getThemeByName(enumName(category)).borderColor;
}

std::string TournamentConfig::CategoryConfig::getName() const {
    return translate("tournaments.category-" + enumName(category));
}

// Three or more balls score the same flat amount, two have their own, and one or none gives 0.
int TournamentConfig::TiebreakerPoints::pointsForPocketingMultipleBalls(int count) const {
    if (count > 2) return threePlusBallsSameShot;
    return count == 2 ? twoBallsSameShot : 0;
}

void TournamentConfig::afterRead() {
    openDuration = _openPeriod.toDuration();
    closeDuration = _closePeriod.toDuration();
}

std::string TournamentConfig::localizedRules() const {
    return LocManager::instance()->getStringFromJson(rules);
}

bool TournamentConfig::hasRewardsDefined() const {
    return categoryConfig && categoryConfig->rewardPreview && !categoryConfig->rewardPreview->rewards.empty();
}

TournamentConfig::BaseStageConfig TournamentConfig::wholeSpan(Instant now) const {
    // An empty span at `now` makes a tournament without stages count as started, not ended and not
    // playable.
    if (stages.empty()) return {now, now};
    return {stages.front().startTime, stages.back().endTime};
}

TournamentConfig::BaseStageConfig TournamentConfig::stageSpan(int index, Instant now) const {
    // The cast turns a negative index other than ACTIVE_STAGE into a huge number, so it fails the
    // bounds check below and gets the whole span, like an index past the end.
    const auto position = size_t(index == ACTIVE_STAGE ? getActiveStageIndex() : index);
    return position < stages.size() ? stages[position] : wholeSpan(now);
}

// With stages 10 to 12 and 14 to 16 o'clock, 9 and 13 o'clock give index 0, 14 gives 1 and 17
// gives 1. Without stages the result is 0, which is not a valid index.
int TournamentConfig::getActiveStageIndex() const {
    const Instant now = TimeUtil::now();
    const int count = int(stages.size());
    // Without stages the span ends at `now` itself, so this test fails and -1 is never returned.
    if (now > wholeSpan(now).endTime) return count - 1;
    int lastStarted = 0;
    for (int index = 0; index < count; ++index) {
        if (stages[index].startTime > now) continue;
        if (now < stages[index].endTime) return index;
        // Remembers the latest stage that has started and is over, which is the answer in a gap
        // between stages.
        lastStarted = index;
    }
    return lastStarted;
}

Instant TournamentConfig::getStartTime() const {
    return wholeSpan(TimeUtil::now()).startTime;
}

Instant TournamentConfig::getEndTime() const {
    return wholeSpan(TimeUtil::now()).endTime;
}

Instant TournamentConfig::getStageStartTime(int index) const {
    return stageSpan(index, TimeUtil::now()).startTime;
}

Instant TournamentConfig::getStageEndTime(int index) const {
    return stageSpan(index, TimeUtil::now()).endTime;
}

bool TournamentConfig::hasStarted() const {
    const Instant now = TimeUtil::now();
    return wholeSpan(now).startTime <= now;
}

bool TournamentConfig::hasEnded() const {
    // The same `now` must serve for the span and the comparison: with a second clock reading, a
    // tournament without stages could seem to have ended.
    const Instant now = TimeUtil::now();
    return now > wholeSpan(now).endTime;
}

bool TournamentConfig::hasStageStarted(int index) const {
    const Instant now = TimeUtil::now();
    return stageSpan(index, now).startTime <= now;
}

bool TournamentConfig::hasStageEnded(int index) const {
    const Instant now = TimeUtil::now();
    // At the exact end time the stage has not ended by this test, though `isPlayable` is already
    // false.
    return now > stageSpan(index, now).endTime;
}

bool TournamentConfig::isPlayable(int index) const {
    const Instant now = TimeUtil::now();
    const auto [start, end] = stageSpan(index, now);
    return start <= now && now < end;
}

bool TournamentConfig::isAccessible() const {
    const Instant now = TimeUtil::now();
    const auto [start, end] = wholeSpan(now);
    // Widens the span at both ends. Open for 2 hours before and 1 hour after, a tournament from 10
    // to 12 o'clock is accessible from 8 until just before 13.
    return now >= start - openDuration && now < end + closeDuration;
}

// Looks backward first, for a rule that names other tournaments or a reward table taken from one,
// and then forward, for tournaments this one unlocks.
bool TournamentConfig::isDaisyChained() const {
    const auto followsAnother = [](const Ref<EntryRequirement>& requirement) {
        const auto rule = as<TournamentFinishesRule>(requirement);
        // A finishes rule without tournament ids names no particular tournament, so it does not
        // count as a link.
        return rule && !rule->tournamentIds.empty();
    };
    if (std::ranges::any_of(entryRequirements, followsAnother)) return true;
    if (metadata && !metadata->rewardTableTournamentId.empty()) return true;
    // Asked last, so the service is needed only when the definition itself shows no link. The
    // lookup goes by `id`, which is not among the fields read above and must be set by then.
    const auto unlocked = getService<TournamentServiceApi>()->getTournamentsUnlockedBy(id);
    return unlocked && !unlocked->empty();
}

} // namespace tidelark
