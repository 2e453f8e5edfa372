/*
 * Reads the definitions of mission groups and derives their texts, colour and end time. Reading
 * finishes with deriveValues, which converts the period into a duration and ties each goal to its
 * group. The end time rests on that step, since it uses the converted duration and not the period
 * that was read.
 */
#include "services/progression/achievements/achievement_config.h"

#include "core/localization/current_words.h"
#include "core/localization/loc_manager.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/progression/goals/goal_replacements.h"
#include "ui_toolkit/game_colors.h"

namespace tidelark {

DESCRIBE(AchievementConfig::Item) {
    FIELD_AS(_duration, "duration");
    FIELDS(gameActionConfigItem, skipPrice, unlocksNext, rewards);
}
DESCRIBE(AchievementConfig) {
    FIELDS(id, locId, startTime);
    // Read as a Period into the private member; the public duration is filled from it in
    // deriveValues.
    FIELD_AS(_duration, "duration");
    FIELDS(upgradeRewardsPrice, rewards, items);
    AFTER_READ(deriveValues);
}

std::string AchievementConfig::Item::localizedDescription() const {
    if (!gameActionConfigItem) return {};
    // The action picks the text key, and the replacements fill in the words that vary.
    return translate("achievements.item-desc-" + gameActionConfigItem->action, getReplacements());
}

// The cache members are mutable so that this const getter can fill them.
const Replacements& AchievementConfig::Item::getReplacements() const {
    return currentWords(replacementMap, replacementStamp, [&] {
        return GoalReplacements(gameActionConfigItem,
                                {.subjects = {{"bag_type", "bagType."}}, .location = "location.name.location_"})
            .values();
    });
}

std::optional<Instant> AchievementConfig::expirationTime() const {
    // Needs both a start and a duration; a group that lacks either one never expires.
    return startTime && duration ? std::optional(*startTime + *duration) : std::nullopt;
}

bool AchievementConfig::hasExpired() const {
    // The check comes first because an empty optional must not be dereferenced.
    return hasExpirationTime() && TimeUtil::now() > *expirationTime();
}

std::string AchievementConfig::localizedDescription() const {
    const auto key = "achievements.group-desc-" + locId;
    // A group without a text of its own gets the default one. Both texts receive the number of
    // goals as "amount".
    return translate(hasTranslation(key) ? key : "achievements.group-desc-default",
                     {{"amount", formatNumber(int(items.size()), "N0")}});
}

Color AchievementConfig::getColor() const {
    if (locId == "daily-missions") return GameColors::dailyMission;
    if (locId == "weekly-missions") return GameColors::weeklyMission;
    if (locId == "season-missions") return GameColors::seasonMission;
    return {0, 0, 0, 0};
}

void AchievementConfig::deriveValues() {
    // Without a period the duration stays empty, and the group has no end.
    if (_duration) duration = _duration->toDuration();
    for (int index = 0; const auto& goal : items) {
        // The link is to this very object. The goals are shared references, so a copy of the group
        // would hold goals that still point to the original.
        goal->achievementConfig = this;
        // The index is the position in the list: three goals get 0, 1 and 2.
        goal->itemIndex = index++;
    }
}

} // namespace tidelark
