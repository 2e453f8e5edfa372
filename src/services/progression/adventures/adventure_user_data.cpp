/*
 * Reads the player's adventure record and works out what can be claimed, what is locked and how
 * much time is left. deriveValues first numbers the goals, then link attaches the definition and
 * sorts the goals by category. Tier and category questions read the definition without checking
 * for it, so they need a linked adventure. Category times build on each other: the end comes from
 * the start, and the remaining time from the end.
 */
#include "services/progression/adventures/adventure_user_data.h"

#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE_ENUM(UserAdventure::Item::State, Achieved, Extended, Failed);
DESCRIBE_ENUM(UserAdventure::Item::ActiveState, Pending, Active, Deactivated);
DESCRIBE(UserAdventure::Item::Params) {
    FIELDS(strParam, locationId, rarity, stringList, count, stringIntMap);
}
DESCRIBE(UserAdventure::Item) {
    FIELDS(progressAmount, rewardClaimed, state, activeState);
    FIELD_AS(parameters, "params");
}
DESCRIBE(UserAdventure::AdventureGroupEntry) {
    FIELDS(adventureGroupId, highestLeaderboardRankReached);
}
DESCRIBE(UserAdventure) {
    FIELDS(items, points, startTime, expirationTime, deactivationTime, claimedRewardIndexes, adventureGroupEntry,
           adventureCurrency, adventureStoreItemToTimesPurchasedMap, instanceId);
}
DESCRIBE(AdventureUserData) {
    FIELD_AS(_activeAdventures, "activeAdventures");
    FIELD(completedAdventures);
    AFTER_READ(deriveValues);
}

namespace {

// Negative once the instant has passed. No instant gives zero, the same as an instant that is
// exactly now.
Duration timeUntil(std::optional<Instant> instant) {
    return instant ? *instant - TimeUtil::now() : Duration::zero();
}

} // namespace

bool UserAdventure::Item::hasRewardsToClaim() const {
    // `config` is null for a goal that the definition does not cover, and such a goal has nothing
    // to claim.
    return isAccomplished() && !rewardClaimed && config && !config->rewards.empty();
}

// Can run again on the same adventure when new definitions arrive.
void UserAdventure::link(const Ref<AdventureConfig>& definition) {
    config = definition;
    // Without this, linking a second time would list each goal twice in its category.
    adventureItemsByCategoryMap.clear();
    for (const auto& goal : items) {
        // A record may have more goals than its definition: with 3 defined goals, index 3 gets
        // null and stays out of the category map, while the others are linked as usual.
        goal->config = goal->itemIndex < std::ssize(config->items) ? config->items[goal->itemIndex] : nullptr;
        if (goal->config) adventureItemsByCategoryMap[goal->config->category].push_back(goal);
    }
}

Duration UserAdventure::timeRemaining() const {
    // The definition's end takes precedence; the record's own is used when there is no definition
    // or it has no end.
    return timeUntil(config && config->hasExpirationTime() ? config->expirationTime() : expirationTime);
}

bool UserAdventure::hasItemRewardsToClaim() const {
    // Counts an accomplished, unclaimed goal even if its definition lists no rewards, unlike the
    // goal's own hasRewardsToClaim.
    return std::ranges::any_of(items, [](const auto& goal) { return goal->isAccomplished() && !goal->rewardClaimed; });
}

// A tier's index is its position in the definition's rewards. With tiers at 10, 20 and 30 points,
// 25 points and tier 0 claimed, tier 1 makes this true.
bool UserAdventure::hasTierRewardsToClaim() const {
    for (int tier = 0; tier < std::ssize(config->rewards); ++tier)
        if (config->rewards[tier]->points <= points && !contains(claimedRewardIndexes, tier)) return true;
    return false;
}

int UserAdventure::getMaxPointValue() const {
    // std::ranges::max must not be given an empty range. The search makes no assumption that tiers
    // are sorted by points.
    if (config->rewards.empty()) return 0;
    return std::ranges::max(config->rewards, {}, [](const auto& tier) { return tier->points; })->points;
}

Ref<UserAdventure::Item> UserAdventure::firstAvailableItem() const {
    return firstOrDefault(items, [](const auto& goal) { return goal->isAvailable(); });
}

Ref<UserAdventure::Item> UserAdventure::firstLockedItem() const {
    return firstOrDefault(
        items, [](const auto& goal) { return !goal->isAccomplished() && goal->config && goal->config->unlocksNext; });
}

Ref<UserAdventure::Item> UserAdventure::firstNonCollectedItem() const {
    return firstOrDefault(items, [](const auto& goal) { return !goal->rewardClaimed; });
}

// Any goal with an unclaimed reward comes first, accomplished or not; the other two searches
// matter only once every reward is claimed. Null if all three find nothing.
Ref<UserAdventure::Item> UserAdventure::currentItem() const {
    if (const auto goal = firstNonCollectedItem()) return goal;
    if (const auto goal = firstAvailableItem()) return goal;
    return firstLockedItem();
}

bool UserAdventure::allTierRewardsClaimed() const {
    // Compares counts only, so it relies on each claimed index being there once and belonging to a
    // tier of this definition.
    return claimedRewardIndexes.size() == config->rewards.size();
}

// The first gap in the claimed tiers, whether or not the points reach it: with 0, 1 and 3 claimed
// it gives 2. When all are claimed it equals the number of tiers, so check it before using it as
// an index.
int UserAdventure::nextUnclaimedRewardTierIndex() const {
    int tier = 0;
    while (tier < std::ssize(config->rewards) && contains(claimedRewardIndexes, tier)) ++tier;
    return tier;
}

bool UserAdventure::allItemsCompleted() const {
    return std::ranges::all_of(items, [](const auto& goal) { return goal->isAccomplished() && goal->rewardClaimed; });
}

// The player's own start takes precedence over the definition's. With a start on Monday at 10:00
// and an unlock of one day, the category starts on Tuesday at 10:00; without an unlock it starts
// with the adventure. No value for an unknown category or when neither start is known.
std::optional<Instant> UserAdventure::categoryStartTime(const std::string& categoryId) const {
    const auto category = valueOr(config->categories, categoryId);
    const auto base = startTime ? startTime : config->startTime;
    if (!category || !base) return std::nullopt;
    return *base + category->unlock.value_or(Duration::zero());
}

std::optional<Instant> UserAdventure::categoryExpirationTime(const std::string& categoryId) const {
    const auto start = categoryStartTime(categoryId);
    if (!start) return std::nullopt;
    // The lookup cannot miss here, because categoryStartTime gives a value only for a category
    // that exists.
    return *start + valueAt(config->categories, categoryId)->duration.value_or(Duration::zero());
}

bool UserAdventure::categoryHasExpirationTime(const std::string& categoryId) const {
    return categoryExpirationTime(categoryId).has_value();
}

bool UserAdventure::categoryHasExpired(const std::string& categoryId) const {
    // Strictly less than zero, because zero is also the answer when no end can be worked out, and
    // that must not count as expired.
    return categoryTimeRemaining(categoryId) < Duration::zero();
}

Duration UserAdventure::categoryTimeRemaining(const std::string& categoryId) const {
    return timeUntil(categoryExpirationTime(categoryId));
}

// Negative once the category has started, and zero when its start is unknown; categoryLocked tests
// the start itself and so can tell the two apart.
Duration UserAdventure::categoryTimeUntilStart(const std::string& categoryId) const {
    return timeUntil(categoryStartTime(categoryId));
}

// An unknown category counts as locked. A Level category looks only at the player's level: with
// unlockLevel 10, level 9 is locked and level 10 is open.
bool UserAdventure::categoryLocked(const std::string& categoryId) const {
    const auto category = valueOr(config->categories, categoryId);
    if (!category) return true;
    if (category->categoryType() == AdventureConfig::Category::CategoryType::Level)
        return getService<UserServiceApi>()->getUser()->level->level < category->unlockLevel;
    const auto start = categoryStartTime(categoryId);
    // A timed category stays locked while its start is unknown, and opens at the very instant of
    // the start.
    return !start || TimeUtil::now() < *start;
}

// A category without linked goals has nothing to claim, since any_of is false for an empty list.
bool UserAdventure::categoryHasRewardsToClaim(const std::string& categoryId) const {
    return std::ranges::any_of(valueOr(adventureItemsByCategoryMap, categoryId),
                               [](const auto& goal) { return goal->hasRewardsToClaim(); });
}

// Claiming is not required, unlike in allItemsCompleted. A category without linked goals counts as
// complete, since all_of is true for an empty list.
bool UserAdventure::categoryIsComplete(const std::string& categoryId) const {
    return std::ranges::all_of(valueOr(adventureItemsByCategoryMap, categoryId),
                               [](const auto& goal) { return goal->isAccomplished(); });
}

// Builds a new list on each call, in the order of the map; expired adventures are left out of it
// but stay in activeAdventures.
std::vector<Ref<UserAdventure>> AdventureUserData::getActiveAdventures() const {
    std::vector<Ref<UserAdventure>> running;
    for (const auto& [id, adventure] : activeAdventures)
        if (!adventure->isExpired()) running.push_back(adventure);
    return running;
}

void AdventureUserData::deriveValues() {
    // A record that lacked the list gets an empty map, so loops over activeAdventures need no
    // check.
    activeAdventures = _activeAdventures.value_or(Adventures());
    for (const auto& [id, adventure] : activeAdventures) {
        adventure->id = id;
        // link looks up each goal's definition by this index, so the numbering has to come first.
        for (int index = 0; const auto& goal : adventure->items) goal->itemIndex = index++;
    }
}

} // namespace tidelark
