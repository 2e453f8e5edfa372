/*
 * Reads the JSON game data document into GlobalGameData and its nested records, then derives what
 * the raw fields do not hold. The described fields are filled first; afterRead then turns flag
 * names into enum values and links the steps of each lure ladder. Single settings stay as text in
 * the map `settings` and are parsed when a getter asks for them, and the two chat lists are cached
 * after their first parse.
 */
#include "services/player/gamedata/global_game_data.h"

#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "engine/json/serializer.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/lure_school/lure_school_records.h"
#include "services/player/rewards/reward_item.h"
#include "services/progression/prize_wheel/prize_wheel.h"

#include <charconv>

namespace tidelark {

DESCRIBE_ENUM(FeatureFlag, DISABLE_H2H);

DESCRIBE(AntiSpamParams) {
    FIELDS(maxAllowed, durationInSecs);
}

DESCRIBE(GlobalGameData::AnalyticsClientConfig) {
    FIELDS(mixpanelDisabled, mixpanelFlushIntervalSeconds, appsFlyerDisabled, googleAnalyticsDisabled, brontelDisabled);
}

DESCRIBE(GlobalGameData::FriendConfig) {
    FIELDS(maxFriends, maxFriendRequests, levelUntilReferrerReward, inviteRewardLimit, friendInviteRewardBagType,
           giftCoins, maxGiftsSentPerDay, maxGiftsAcceptedPerDay);
}

DESCRIBE(GlobalGameData::ReplayConfig) {
    FIELD(maxReplayUserActions);
}

DESCRIBE(GlobalGameData::PlacementData) {
    FIELDS(placement, cooldownTimeInSeconds);
}

DESCRIBE(GlobalGameData::ProgressiveRewardTrack) {
    FIELDS(id, requirements, rewardIds);
}

DESCRIBE(GlobalGameData) {
    FIELDS(shaHash, rewards, settings, analyticsClientConfig);
    // Read into a private optional, so that afterRead can tell a document without this key from
    // one whose list is empty.
    FIELD_AS(_featureFlagNames, "featureFlags");
    FIELDS(friendConfig, replayConfig, gameActionLocReplacementData, fish, fishingLocations);
    FIELD_AS(_lureLadders, "lureUpgrades");
    FIELDS(rodUpgrades, reHookCost, baseLureChancePct, redrawRodPerksConfig, rodLevelReelBonuses,
           instantChanceRodBonusesByLevels, locationStarRewards, fishStarRewards, fishPackItemsByBag, rodPackItemsByBag,
           boostPackItemsByBag, reelInputConfigs, defaultBoostPercentages, wtoePlacements, progressiveRewardTracks,
           gameActionInfoMap, sweetSpotConfigs, sonarUnlockedAtLevel, multihookUnlockedAtLevel,
           rodLevelReelBonusFillSpeed, maxFishCatchPerDay, prizeWheelConfig);
    FIELDS(locationLurePackRewardIdPrefix, locationRodPackRewardIdPrefix, lureSchoolGroups);
    FIELD(h2hMatchConfig);
    AFTER_READ(afterRead);
}

void GlobalGameData::afterRead() {
    // An unset optional means the key was absent. An empty list or map passes.
    if (!_featureFlagNames || !_lureLadders) throw JsonError("The game data lacks featureFlags or lureUpgrades");
    // A name that matches no FeatureFlag is skipped, so a flag unknown to this client does not
    // stop the document from loading.
    for (const auto& name : *_featureFlagNames)
        if (const auto flag = parseEnum<FeatureFlag>(name)) featureFlags.insert(*flag);
    lureUpgrades = *_lureLadders;
    for (const auto& [rarity, ladder] : lureUpgrades) linkLureLadder(ladder);
}

// It can be const because it changes the configs the ladder points to, not this object. In a
// ladder of three, step 0 gets step 1 as next and step 2 as highest; the last step gets no next
// and is its own highest. With a base chance of 5 and an increase of 10, currentChance becomes 15.
void GlobalGameData::linkLureLadder(const std::vector<Ref<LureUpgradeConfig>>& ladder) const {
    for (size_t index = 0; index < ladder.size(); ++index) {
        LureUpgradeConfig& step = *ladder[index];
        if (index + 1 < ladder.size()) step.nextLevelLureUpgradeConfig = ladder[index + 1];
        step.highestLevelLureUpgradeConfig = ladder.back();
        step.currentChance = baseLureChancePct + step.pctChanceIncrease;
    }
}

int GlobalGameData::integerSetting(const std::string& key) const {
    const std::string& text = valueAt(settings, key);
    int value = 0;
    // from_chars accepts no leading space or plus sign and reports overflow as an error. It stops
    // quietly at the first character that does not fit, so "12abc" gives 12 with `end` at the 'a';
    // comparing `end` with the end of the text rejects that.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw InvalidArgument(fmt::format("The setting '{}' is not a whole number: '{}'", key, text));
    return value;
}

int GlobalGameData::medalsRequired() const {
    return integerSetting("medalsRequired");
}

int GlobalGameData::minNumberOfCaughtFishRequiredToShowRateUsModal() const {
    return integerSetting("rateUsMinFishCaughtRequired");
}

int GlobalGameData::minReelCompletePercent() const {
    return integerSetting("minReelCompletePercent");
}

float GlobalGameData::reelBonusPointsPct() const {
    return NumberExtensions::parseWithCulturalInvariance(valueAt(settings, "reelBonusPointsPct"));
}

// Parsed on the first call and kept. If the parse throws, nothing is cached and the next call
// tries again.
const std::vector<AntiSpamParams>& GlobalGameData::chatAntiSpamSettings() const {
    if (!_chatAntiSpamSettings)
        _chatAntiSpamSettings = fromJsonText<std::vector<AntiSpamParams>>(valueAt(settings, "chatAntiSpamSettings"));
    return *_chatAntiSpamSettings;
}

const std::vector<std::string>& GlobalGameData::inGameChatEmojis() const {
    if (!_inGameChatEmojis)
        _inGameChatEmojis = fromJsonText<std::vector<std::string>>(valueAt(settings, "inGameChatEmojis"));
    return *_inGameChatEmojis;
}

// The result is null when no placement has this name.
Ref<GlobalGameData::PlacementData> GlobalGameData::getProgressiveRewardsPlacement() const {
    return firstOrDefault(wtoePlacements, [](const auto& data) { return data->placement == "progressiveRewards"; });
}

} // namespace tidelark
