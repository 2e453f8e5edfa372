/*
 * Turns the action behind a goal into named values that fill the placeholders of the goal's text.
 * The constructor writes the amount first and then a value for each parameter that is present,
 * while setSubject asks the game data which placeholders the subject fills. Every write ends in
 * set, which keeps one value per name, so a later write replaces an earlier one.
 */
#include "services/progression/goals/goal_replacements.h"

#include "core/startup/service_locator.h"
#include "engine/describe/enums.h"
#include "engine/strings/format.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

GoalReplacements::GoalReplacements(const Ref<GameActionConfig::Item>& action, const KeyPrefixes& prefixes) {
    // Written even without an action, as 0, so "amount" has a value in every new object.
    setNumber("amount", action ? action->amountRequired : 0);
    if (!action || !action->actionParams) return;
    const GameActionParams& params = *action->actionParams;
    if (!params.strParam.empty()) setSubject(action->action, params.strParam, prefixes);
    // Tests for presence, not for the number: a level of 0 that is present still gets its
    // placeholder.
    if (params.level) setNumber("level", *params.level);
    if (params.stars) setNumber("stars", *params.stars);
    if (!params.locationId.empty()) set("location", translate(prefixes.location + params.locationId));
    if (params.rarity) setRarity(*params.rarity);
}

bool GoalReplacements::has(std::string_view name) const {
    return std::ranges::find(_values, name, &Replacement::name) != _values.end();
}

void GoalReplacements::set(const std::string& name, std::string value) {
    // Dropping the old entry first keeps names unique; a replaced value moves to the end of the
    // list.
    std::erase_if(_values, [&](const Replacement& old) { return old.name == name; });
    _values.push_back({name, std::move(value)});
}

void GoalReplacements::setNumber(const std::string& name, std::int64_t number) {
    set(name, formatNumber(number, "N0"));
}

void GoalReplacements::setRarity(RarityType rarity) {
    set("rarity", translate("rarity." + enumName(rarity)));
}

std::string GoalReplacements::fishName(const std::string& fishId) {
    const auto fish = getService<FishServiceApi>()->getFish(fishId);
    return fish ? fish->localizedName() : fishId;
}

std::string GoalReplacements::locationName(const std::string& locationId) {
    const auto location = getService<FishServiceApi>()->getFishingLocationConfig(locationId);
    return location ? location->localizedName() : locationId;
}

/// The game data says which placeholder the subject fills for each type of goal.
void GoalReplacements::setSubject(const std::string& goalType, const std::string& subject,
                                  const KeyPrefixes& prefixes) {
    const auto gameData = cachedGameData();
    if (!gameData) return;
    // A goal type may be listed under several names, and then each of them gets a value from the
    // same subject.
    for (const auto& [name, goalTypes] : gameData->gameActionLocReplacementData) {
        if (!goalTypes.contains(goalType)) continue;
        // The two ids are tested before the prefix table, so a prefix entry under either of these
        // names has no effect.
        if (name == "fish_id") set(name, fishName(subject));
        else if (name == "location_id") set(name, locationName(subject));
        else if (const auto* prefix = findValue(prefixes.subjects, name)) set(name, translate(*prefix + subject));
        else set(name, subject);
    }
}

} // namespace tidelark
