/*
 * Reads the player's mission record and answers questions about its progress. After reading,
 * deriveValues gives groups their ids and goals their positions; link then uses those positions to
 * attach the definitions. timeRemaining and firstLockedItem dereference these, so they need a
 * linked group.
 */
#include "services/progression/achievements/achievement_user_data.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(UserAchievement::Item::State, Achieved, Failed);
DESCRIBE(UserAchievement::Item) {
    FIELDS(progressAmount, rewardClaimed, usePremiumRewards, state, expirationTime);
}
DESCRIBE(UserAchievement) {
    FIELDS(usePremiumRewards, items);
}
DESCRIBE(AchievementUserData) {
    FIELD_AS(_activeAchievements, "activeAchievements");
    FIELD(completedAchievements);
    AFTER_READ(deriveValues);
}

bool UserAchievement::link(const Ref<AchievementConfig>& definition) {
    // Checked before anything is assigned: with 3 defined goals and 4 recorded ones, `at(3)` below
    // would throw halfway through.
    if (definition->items.size() < items.size()) return false;
    config = definition;
    for (const auto& goal : items) goal->config = config->items.at(goal->itemIndex);
    return true;
}

Duration UserAchievement::timeRemaining() const {
    const auto end = config->expirationTime();
    return end ? *end - TimeUtil::now() : Duration::zero();
}

bool UserAchievement::completed() const {
    // A group with no goals counts as completed, because all_of is true for an empty list.
    return std::ranges::all_of(items, [](const auto& goal) { return goal->isAchieved() && goal->rewardClaimed; });
}

Ref<UserAchievement::Item> UserAchievement::firstAvailableItem() const {
    return firstOrDefault(items, [](const auto& goal) { return goal->isAvailable(); });
}

Ref<UserAchievement::Item> UserAchievement::firstLockedItem() const {
    return firstOrDefault(items, [](const auto& goal) { return !goal->isAchieved() && goal->config->unlocksNext; });
}

Ref<UserAchievement::Item> UserAchievement::firstNonCollectedItem() const {
    return firstOrDefault(items, [](const auto& goal) { return !goal->rewardClaimed; });
}

void AchievementUserData::deriveValues() {
    // The optional stays as it was read, so listsActiveAchievements can still tell a missing list
    // from an empty one.
    activeAchievements = _activeAchievements.value_or(Groups());
    for (const auto& [id, group] : activeAchievements) {
        group->id = id;
        for (int index = 0; const auto& goal : group->items) goal->itemIndex = index++;
    }
}

} // namespace tidelark
