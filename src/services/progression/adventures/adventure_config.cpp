/*
 * Reads adventure definitions and builds the texts shown for them and their goals. Reading ends
 * with hooks that turn calendar periods into durations and give each goal its index and a handle
 * to its adventure. The goal texts depend on those two, because they find the player's own
 * parameters through them. Replacement words are built on demand and kept in mutable members, so
 * the const getters can fill them.
 */
#include "services/progression/adventures/adventure_config.h"

#include "core/localization/current_words.h"
#include "core/localization/loc_manager.h"
#include "core/time/time_util.h"
#include "engine/strings/format.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "services/player/weight_measurement.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "services/progression/goals/goal_replacements.h"

namespace tidelark {

DESCRIBE(AdventureStoreItem) {
    FIELDS(adventureId, id, cost, rewardIds, purchaseLimit);
}
DESCRIBE(AdventureConfig::EventTypeMetadata) {
    FIELD(locationId);
}
DESCRIBE(AdventureConfig::Metadata) {
    FIELDS(name, AdventureHeaderImage, AdventureButtonImage, AdventureBackgroundImage);
}
// The wire's "unlock" and "duration" go into private periods, and convertPeriods fills the public
// durations from them once the fields are read.
DESCRIBE(AdventureConfig::Category) {
    FIELDS(category, order);
    FIELD_AS(_unlock, "unlock");
    FIELD_AS(_duration, "duration");
    FIELDS(name, unlockLevel);
    AFTER_READ(convertPeriods);
}
DESCRIBE(AdventureConfig::Item) {
    FIELDS(adventureItemId, category, questType, gameActionConfigItem, points, extendedPoints, unlocksNext, rewards,
           metadata);
}
DESCRIBE(AdventureConfig::RewardUnlockInfo) {
    FIELDS(reward, points, boxType);
}
DESCRIBE(AdventureConfig::RewardMetadata) {
    FIELDS(itemType, quantity, packType, location);
}
DESCRIBE(AdventureConfig) {
    FIELDS(id, eventName, eventDescription, eventType, eventTypeMetadata, categories, rewards, rewardMetadata, metadata,
           items, hasLeaderboard, startTime);
    FIELD_AS(_duration, "duration");
    FIELDS(leaderboardRewardMetadata, isCollectionAdventure, adventureStoreItems, adventureGroupRewardsTemplateId,
           difficulty);
    AFTER_READ(deriveValues);
}

namespace {

std::optional<Duration> toDuration(const std::optional<Period>& period) {
    return period ? std::optional(period->toDuration()) : std::nullopt;
}

// Finds the player's record of the same goal by adventure id and position. Null when no user is
// logged in, the user has no adventures, the goal has no adventure, or that adventure is not among
// the active ones.
Ref<UserAdventure::Item::Params> userParametersOf(const AdventureConfig::Item& goal) {
    const auto user = loggedInUser();
    if (!user || !user->adventures || !goal.adventureConfig) return {};
    const auto adventure = valueOr(user->adventures->activeAdventures, goal.adventureConfig->id);
    // The record may hold fewer goals than the definition: with 5 recorded goals, index 5 gives
    // null instead of reading past the end.
    return adventure && goal.itemIndex < std::ssize(adventure->items) ? adventure->items[goal.itemIndex]->parameters
                                                                      : nullptr;
}

/// What the server chose for this player fills whatever the definition leaves open.
void addUserParameters(GoalReplacements& replacements, const UserAdventure::Item::Params& chosen) {
    // Each word is set only if still missing, so the definition's own value wins over the
    // player's.
    if (!replacements.has("fish_id") && !chosen.strParam.empty())
        replacements.set("fish_id", GoalReplacements::fishName(chosen.strParam));
    if (!replacements.has("location") && !chosen.locationId.empty())
        replacements.set("location", GoalReplacements::locationName(chosen.locationId));
    // A generic rarity is treated like none and leaves the word unset.
    if (!replacements.has("rarity") && chosen.rarity && chosen.rarity != RarityType::generic)
        replacements.setRarity(*chosen.rarity);
}

} // namespace

// categoryType tells Timed from Level by whether `unlock` is set, so it gives the right answer
// only after this has run.
void AdventureConfig::Category::convertPeriods() {
    unlock = toDuration(_unlock);
    duration = toDuration(_duration);
}

std::optional<std::int64_t> AdventureConfig::Item::timesPerInstance() const {
    const Json times = valueOr(metadata, "timesPerInstance");
    // A missing key and a JSON null both count as no value, while a stored 0 is returned as 0.
    return times.isNull() ? std::nullopt : std::optional(times.asInt64());
}

// Builds the text key from the action, adding the type's name for Best and SingleAction only. An
// action "catch" of another type gives "adventures.item-desc-catch". Empty for a goal without an
// action.
std::string AdventureConfig::Item::localizedDescription() const {
    if (!gameActionConfigItem) return {};
    std::string key = "adventures.item-desc-" + gameActionConfigItem->action;
    if (const auto type = gameActionConfigItem->actionType;
        type == GameActionType::Best || type == GameActionType::SingleAction)
        key += "-" + enumName(type);
    return translate(key, getReplacements());
}

const Replacements& AdventureConfig::Item::getReplacements() const {
    return currentWords(replacementMap, replacementStamp, [&] {
        GoalReplacements replacements(
            gameActionConfigItem,
            {.subjects = {{"bag_type", "packType."}, {"boost_type", "boost."}, {"tournament_type", "category."}},
             .location = "location.name."});
        if (gameActionConfigItem && gameActionConfigItem->actionParams) {
            replacements.set("weight", getLocalizedWeightMeasurement(gameActionConfigItem->actionParams->weight));
            // Comes after the constructor has taken the definition's words, because
            // addUserParameters fills only the gaps they leave.
            if (const auto chosen = userParametersOf(*this)) addUserParameters(replacements, *chosen);
        }
        if (const auto times = timesPerInstance()) replacements.setNumber("timesPerInstance", *times);
        return replacements.values();
    });
}

// Needs both a start and a duration: a start at 10:00 with two hours ends at 12:00, and if either
// is missing there is no end.
std::optional<Instant> AdventureConfig::expirationTime() const {
    return startTime && duration ? std::optional(*startTime + *duration) : std::nullopt;
}

bool AdventureConfig::hasExpired() const {
    // The first test guards the dereference; an adventure without an end never expires.
    return hasExpirationTime() && TimeUtil::now() > *expirationTime();
}

// The default text is used when the event type has no text of its own, and it gets no
// replacements.
std::string AdventureConfig::localizedInfo() const {
    const auto key = "adventures.event-type-desc-" + eventType;
    return hasTranslation(key) ? translate(key, getReplacements()) : translate("adventures.event-type-desc-default");
}

std::string AdventureConfig::localizedDescription() const {
    // The number of goals is passed as "amount" to the event's own text and to the default alike.
    return translate(hasTranslation(eventDescription) ? eventDescription : "adventures.group-desc-default",
                     {{"amount", formatNumber(int(items.size()), "N0")}});
}

const Replacements& AdventureConfig::getReplacements() const {
    return currentWords(replacementMap, replacementStamp, [&] {
        Replacements replacements;
        // Location 3 looks up "location.name.location_3"; zero or less leaves the list empty.
        if (const int location = eventTypeMetadata.locationId; location > 0)
            replacements.push_back({"location", translate(fmt::format("location.name.location_{}", location))});
        return replacements;
    });
}

void AdventureConfig::deriveValues() {
    duration = toDuration(_duration);
    for (int index = 0; const auto& goal : items) {
        // The handle leads from a goal back to its adventure, which userParametersOf needs for the
        // adventure's id.
        goal->adventureConfig = this;
        goal->itemIndex = index++;
    }
}

} // namespace tidelark
