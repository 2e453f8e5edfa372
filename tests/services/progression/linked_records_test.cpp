// Seasons, adventures and missions: records that are published only once they are linked to their definitions.
#include "engine/strings/strings.h"
#include "tests/services/progression/progression_session.h"

#include <tuple>

namespace tidelark {

namespace {

// One row of the table that runs the same tests over three kinds of record. The strings are
// templates, filled in by plain text replacement.
struct Feature {
    const char* topic;
    const char* messageType;
    /// Defines "a", and a finished "b".
    const char* definitions;
    /// A delta for "ID", with the progress NUMBER.
    const char* delta;
    /// That progress, as the player holds it. Zero for no record.
    int (*progress)(const User&);
};

// "ID" and "NUMBER" are replaced wherever they occur, with case respected, so keys such as
// "seasonId" are untouched. A new row must not use either word in capitals for anything else.
const Feature FEATURES[] = {
    {"rewardseason", "RewardSeasonDataUpdatedMessage",
     R"({"updatedRewardSeasonData": {"currentConfig": {"id": "a"}, "prevConfig": {"id": "b"}}})",
     R"({"rewardSeason": {"points": NUMBER, "activeEntry": {"seasonId": "ID"}}})",
     [](const User& user) { return user.rewardSeason ? user.rewardSeason->points : 0; }},
    {"adventure", "AdventureDataUpdatedMessage",
     R"({"updatedAdventureData": {"configs": [{"id": "a"}], "completedConfigs": [{"id": "b"}]}})",
     R"({"adventures": {"activeAdventures": {"ID": {"points": NUMBER}}}})",
     [](const User& user) { return user.adventures ? user.adventures->activeAdventures.front().second->points : 0; }},
    {"achievement", "AchievementDataUpdatedMessage",
     R"({"updatedAchievementData": {"configs": [{"id": "a", "items": [{}]}], "completedConfigs": [{"id": "b", "items": [{}]}]}})",
     R"({"achievements": {"activeAchievements": {"ID": {"items": [{"progressAmount": NUMBER}]}}}})",
     [](const User& user) {
         // Reads 0 until a record has been published, which is how the tests tell a waiting record
         // from a linked one.
         return user.achievements ? user.achievements->activeAchievements.front().second->items[0]->progressAmount : 0;
     }},
};

class LinkedRecords : public ProgressionSession, public testing::WithParamInterface<Feature> {
protected:
    // Only the quoted "a" is replaced, so other letters in the template stay as they are. The
    // finished "b" is defined whatever id is given.
    void define(const std::string& id = "a") {
        pushOn(GetParam().topic, GetParam().messageType, replaceAll(GetParam().definitions, "\"a\"", '"' + id + '"'));
    }
    void sendProgress(std::string_view id, int number) {
        applyDelta(replaceAll(replaceAll(GetParam().delta, "ID", id), "NUMBER", std::to_string(number)));
    }
    int progress() const { return GetParam().progress(*user()); }
};

TEST_P(LinkedRecords, ARecordWaitsForOneMessageOfDefinitions) {
    logIn();
    // Both records arrive before any definition and wait. An empty message does not count as
    // definitions, so the progress stays 0, and once "a" is defined the later record wins with 2.
    sendProgress("a", 1);
    sendProgress("a", 2);
    pushOn(GetParam().topic, GetParam().messageType);
    EXPECT_EQ(progress(), 0);
    define();
    EXPECT_EQ(progress(), 2);

    // "c" waits too, but the next definitions do not contain it and the record is given up.
    // Defining "c" afterwards does not bring it back, so the progress is still 2.
    sendProgress("c", 3);
    define();
    define("c");
    EXPECT_EQ(progress(), 2);
}

TEST_P(LinkedRecords, AWaitingRecordNeverOverwritesANewerOne) {
    // Definitions that arrive before the login are kept for the records that follow.
    define();
    logIn();
    sendProgress("c", 1);
    // "b" is already defined as finished, so this newer record is published at once. When "c" is
    // defined later, the waiting record with progress 1 must not replace it.
    sendProgress("b", 2);
    define("c");
    EXPECT_EQ(progress(), 2);
}

// The topic becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, LinkedRecords, testing::ValuesIn(FEATURES),
                         [](const auto& info) { return info.param.topic; });

using Seasons = ProgressionSession;

TEST_F(Seasons, StagesPointsAndPrices) {
    loadGameData(R"({"rewards": {"coins": {"virtual": 5}, "bundle": {"rewardSeasonStageUnlocks": 1}}})");
    logIn();
    pushOn("store", "StoreItemsUpdatedMessage",
           R"({"storeItems": [{"storeItemId": "pass", "rewardIds": ["bundle"], "type": "StoreItemDefn"}]})");
    // Each stage gives its own points, and the config adds them up: 100, then 100 + 150 = 250,
    // then 250 + 200 = 450. The title key uses the id only up to its first underscore.
    pushOn("rewardseason", "RewardSeasonDataUpdatedMessage", R"({"updatedRewardSeasonData": {"currentConfig": {
      "id": "spring_***_2", "startTime": "2030-03-01T00:00:00Z", "duration": "P30D", "vaultIndex": 1, "pcPerPointRate": 2,
      "passPriceBonusStoreItemId": "pass", "stages": [
        {"stage": 0, "pointsRequired": 100, "standardRewardId": "coins", "premiumRewardId": "unknown"},
        {"stage": 1, "pointsRequired": 150}, {"stage": 2, "pointsRequired": 200}]}}})");
    const auto config = seasons->getConfig("spring_***_2");
    EXPECT_EQ(config->pointsRequiredForStage, (std::vector{100, 250, 450}));
    EXPECT_EQ(config->localizedTitle(), "rewardSeason.spring-title");
    EXPECT_EQ(config->expirationTime(), Instant::parse("2030-03-31T00:00:00Z"));
    // Without a multiplier in the definition the perk is neutral, 1 and not 0.
    EXPECT_EQ(seasons->getMedalsPerkMult(), 1);

    applyDelta(
        R"({"rewardSeason": {"points": 30, "activeEntry": {"seasonId": "spring_***_2", "stages": [{"stage": 0}, {"stage": 1}, {"stage": 2}]}}})");
    // The event is recorded only after the delta, and the late listener still receives it.
    const auto season = record<UserRewardSeasonDataUpdatedEvent>()->at(0).rewardSeason;
    const auto entry = season->activeEntry;
    // 70 of the first stage's 100 points are missing, at 2 per point: (100 - 30) * 2 = 140.
    EXPECT_EQ(season->getRankUpCurrencyPrice(), (CurrencyPrice{140, CurrencyType::Premium}));
    // Stage 0 has a reward, but no stage is unlocked yet, so there is nothing to claim.
    EXPECT_FALSE(entry->hasUnclaimedStandardRewards());
    EXPECT_TRUE(seasons->isEligibleForBundlePurchase());

    // The total is the 250 points of the two unlocked stages plus the 30 held towards the next,
    // 280.
    entry->stages[0]->unlocked = entry->stages[1]->unlocked = true;
    EXPECT_EQ(season->getTotalSeasonPoints(), 280);
    EXPECT_TRUE(entry->hasUnclaimedStandardRewards());
    EXPECT_FALSE(entry->hasUnclaimedPremiumRewards());
    // The vault index is 1, so the season counts as complete with stages 0 and 1 unlocked. Stage 2
    // is still needed for season and vault together, and the bundle with its stage unlock is no
    // longer offered.
    EXPECT_TRUE(entry->isRewardSeasonComplete());
    EXPECT_FALSE(entry->isVaultAndRewardSeasonComplete());
    EXPECT_FALSE(seasons->isEligibleForBundlePurchase());

    entry->stages[2]->unlocked = true;
    // With every stage unlocked there is no current one, shown as -1. Code that indexes the stages
    // with this must check it first. The price is then again the 140 that stage 0 gives.
    EXPECT_EQ(entry->getCurrentStageIndex(), -1);
    EXPECT_EQ(season->getRankUpCurrencyPrice().price, 140);

    // The caller's price goes along as expectedPrice. The season "s" is not one the service knows,
    // and the command is sent without a check.
    seasons->purchaseStageUnlock("s", 1, {140, CurrencyType::Premium}).done();
    expectCommand("PurchaseRewardSeasonStageUnlockCommand",
                  R"({"seasonId": "s", "stage": 1, "expectedPrice": {"price": 140, "currency": "Premium"}})");
}

TEST(SeasonEntry, CountsTheStagesThatAreLeft) {
    RewardSeasonUserData::Entry entry{.config = makeRef<RewardSeasonConfig>()};
    // Stages 0 to 2 count as unlocked and 3 to 9 do not.
    for (int stage = 0; stage < 10; ++stage)
        entry.stages.push_back(makeRef<RewardSeasonUserData::Entry::Stage>(stage < 3, false, false, stage));
    entry.config->vaultIndex = 5;
    // With the vault at 5 the answer is 4, as many as the stages 6 to 9 behind it. Without a vault
    // it is 6, as many as the stages 4 to 9 behind the first locked one.
    EXPECT_EQ(entry.getNumberOfStagesUntilCompletion(), 4);
    entry.config->vaultIndex = -1;
    EXPECT_EQ(entry.getNumberOfStagesUntilCompletion(), 6);
}

class Adventures : public ProgressionSession {
protected:
    // Logs in with the progress first and then pushes the definition. The adventure can be read
    // from the player only after that push, since it is not published before it is linked. The
    // result is the player's own record, so changes to it are seen by later checks.
    Ref<UserAdventure> start(std::string_view config, std::string_view progress) {
        logIn(fmt::format(R"({{"adventures": {{"activeAdventures": {{"a": {}}}}}}})", progress));
        pushOn("adventure", "AdventureDataUpdatedMessage",
               fmt::format(R"({{"updatedAdventureData": {{"configs": [{}]}}}})", config));
        return user()->adventures->activeAdventures.at("a");
    }
};

TEST_F(Adventures, GoalsAndTiersTellWhatIsLeftToClaim) {
    const auto adventure = start(
        R"({"id": "a", "rewards": [{"points": 100}, {"points": 250}, {"points": 400}], "items": [{"category": "one"}]})",
        R"({"points": 250, "claimedRewardIndexes": [0], "items": [{"state": "Extended"}, {"state": "Achieved"}, {}]})");
    // 250 points reach the tiers at 100 and 250. Tier 0 is claimed, so tier 1 is the next.
    EXPECT_TRUE(adventure->hasTierRewardsToClaim());
    EXPECT_EQ(adventure->nextUnclaimedRewardTierIndex(), 1);
    EXPECT_EQ(adventure->getMaxPointValue(), 400);
    adventure->claimedRewardIndexes = {0, 1, 2};
    // When all three tiers are claimed the index is 3, one past the last, so check the range
    // before using it.
    EXPECT_EQ(adventure->nextUnclaimedRewardTierIndex(), 3);
    EXPECT_TRUE(adventure->hasItemRewardsToClaim());
    EXPECT_FALSE(adventure->categoryHasRewardsToClaim("one"));
    // The only defined goal of category "one" is in the state "Extended", which counts as complete
    // but leaves nothing to claim in that category.
    EXPECT_TRUE(adventure->categoryIsComplete("one"));

    // The last two goals have no definition.
    EXPECT_FALSE(adventure->items[1]->hasRewardsToClaim());
    EXPECT_FALSE(adventure->firstLockedItem());

    // A delta that lists no active adventures leaves the known one in place.
    applyDelta(R"({"adventures": {}})");
    EXPECT_EQ(user()->adventures->activeAdventures.size(), 1u);
}

TEST_F(Adventures, CategoriesOpenWithTimeOrLevelAndTheDefinitionSetsTheEnd) {
    const auto adventure = start(R"({"id": "a", "startTime": "2030-03-10T00:00:00Z", "duration": "P2D",
        "categories": {"later": {"unlock": "P1D"}, "expert": {"unlockLevel": 2}}})",
                                 R"({"expirationTime": "2030-04-01T00:00:00Z"})");
    for (const char* category : {"later", "expert", "unknown"})
        EXPECT_TRUE(adventure->categoryLocked(category)) << category;
    // It is 12:00 on 10 March. "later" opens a day after the start at midnight, so 12 hours
    // remain. An unknown category counts as locked.
    EXPECT_EQ(adventure->categoryTimeUntilStart("later"), Duration::fromHours(12));
    // The definition ends two days after the start, at midnight on 12 March, which is 36 hours
    // away. The player's record says April and is overruled.
    EXPECT_EQ(adventure->timeRemaining(), Duration::fromHours(36));

    applyDelta(R"({"userLevel": {"level": 2}})");
    // This is exactly the end. The active list already leaves the adventure out, while the
    // definition's hasExpired is still false at that very instant.
    setTime("2030-03-12T00:00:00Z");
    EXPECT_FALSE(adventure->categoryLocked("expert"));
    EXPECT_FALSE(adventure->categoryLocked("later"));
    EXPECT_TRUE(user()->adventures->getActiveAdventures().empty());
    EXPECT_FALSE(adventure->config->hasExpired());
}

TEST_F(Adventures, GoalTextsTakeThePlayersParametersWhereTheDefinitionHasNone) {
    // Tells the texts that for "UsedBoost" strParam is a boost, so "luck" becomes boost.luck.
    loadGameData(R"({"gameActionLocReplacementData": {"boost_type": ["UsedBoost"]}})");
    const auto goal =
        start(R"({"id": "a", "items": [{"metadata": {"timesPerInstance": 3}, "gameActionConfigItem": {
        "action": "UsedBoost", "actionType": "Best", "amountRequired": 1200, "actionParams": {"strParam": "luck", "rarity": "rare", "weight": 2.5}}}]})",
              R"({"items": [{"params": {"strParam": "fish_1_2", "locationId": "location_1", "rarity": "epic"}}]})")
            ->items[0]
            ->config;
    EXPECT_EQ(goal->localizedDescription(), "adventures.item-desc-UsedBoost-Best");
    std::map<std::string, std::string> values;
    // Gathered in a map, so the order of the replacements does not matter. The definition's "rare"
    // beats the player's "epic", while the fish and the location come from the player, since the
    // definition names neither.
    for (const auto& [name, value] : goal->getReplacements()) values[name] = value;
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"amount", "1,200"},
                                                          {"boost_type", "boost.luck"},
                                                          {"rarity", "rarity.rare"},
                                                          {"weight", "2.50 COMMON.POUNDS-ABBR"},
                                                          {"fish_id", "fish.name.fish_1_2"},
                                                          {"location", "location.name.location_1"},
                                                          {"timesPerInstance", "3"}}));
}

using Missions = ProgressionSession;

TEST_F(Missions, AGroupPaysOnceEveryGoalIsClaimed) {
    logIn();
    // Seven days from 3 March at 12:00 end exactly at the session's current time. At that instant
    // the group already counts as expired, but its definition does not.
    pushOn("achievement", "AchievementDataUpdatedMessage", R"({"updatedAchievementData": {"configs": [{
      "id": "w", "startTime": "2030-03-03T12:00:00Z", "duration": "P7D", "rewards": [{"virtual": 1}, {"virtual": 2}],
      "items": [{"rewards": [{"virtual": 1}], "skipPrice": {"price": 5, "currency": "Premium"}}, {}]}]}})");
    applyDelta(R"({"achievements": {"activeAchievements": {"w": {"items": [{"state": "Achieved"}]}}}})");
    const auto group = user()->achievements->activeAchievements.at("w");
    EXPECT_TRUE(group->items[0]->hasRewardsToClaim());
    // An achieved goal cannot be skipped, although it has a skip price.
    EXPECT_FALSE(group->items[0]->canSkip());
    EXPECT_FALSE(group->hasRewardsToClaim());
    // The group's own reward opens only once the achieved goal's reward is claimed. The second
    // defined goal has no progress record here and does not hold it back.
    group->items[0]->rewardClaimed = true;
    EXPECT_TRUE(group->hasRewardsToClaim());
    EXPECT_TRUE(group->canUpgradeRewards());
    EXPECT_TRUE(group->isExpired());
    EXPECT_FALSE(group->config->hasExpired());

    // Three goals do not fit a definition of two, so this record is not published. The empty delta
    // after it changes nothing either, and the player keeps the same group.
    applyDelta(R"({"achievements": {"activeAchievements": {"w": {"items": [{}, {}, {}]}}}})");
    applyDelta(R"({"achievements": {}})");
    EXPECT_TRUE(user()->achievements->activeAchievements.at("w") == group);
}

TEST_F(Missions, ARejectedCommandRejectsItsOperation) {
    logIn();
    // Filling the table starts all the operations, so their commands are open together before the
    // first is answered. Where two rows share a command, the parameters tell them apart.
    const std::tuple<Promise<>, const char*, const char*> cases[] = {
        {missions->claimAchievementReward("w"), "ClaimAchievementRewardCommand", R"({"achievementId": "w"})"},
        {missions->claimAchievementItemReward("w", 0), "ClaimAchievementRewardCommand",
         R"({"achievementId": "w", "itemIndex": 0})"},
        {missions->skipAchievementItemReward("w", 1), "SkipAchievementItemCommand",
         R"({"achievementId": "w", "itemIndex": 1})"},
        {missions->upgradeAchievementRewards("w"), "UpgradeAchievementRewardsCommand", R"({"achievementId": "w"})"},
        {adventures->claimAdventureReward("a", -1), "ClaimAdventureRewardCommand",
         R"({"adventureId": "a", "itemIndex": -1, "isTierReward": false})"},
        {adventures->claimAdventureTierReward("a", 2), "ClaimAdventureRewardCommand",
         R"({"adventureId": "a", "itemIndex": 2, "isTierReward": true})"},
        {adventures->extendAdventure("a"), "ExtendAdventureCommand", R"({"adventureId": "a"})"},
    };
    for (const auto& [operation, command, params] : cases) {
        std::ignore = watched(operation);
        // The answer itself is fine, but the delta that comes with it cannot be read. That alone
        // must reject the operation.
        expectCommand(command, params, "{}", R"({"wallet": "unreadable"})");
        EXPECT_TRUE(operation.isRejected()) << command;
    }
}

} // namespace

} // namespace tidelark
