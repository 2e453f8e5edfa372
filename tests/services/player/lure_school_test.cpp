/*
 * Checks how the lure school locks features behind a row of tiers and when it counts as complete
 * and claimed. The fixture loads three tiers and hands the service a tutorial flag that the tests
 * can flip. Logins and deltas then set the player's completed, skipped and active tiers, and the
 * tests read the locks, the progress and the published events.
 */
#include "services/player/lure_school/lure_school_service.h"
#include "services/player/rewards/reward_grant.h"
#include "services/progression/rewards/reward_service_api.h"
#include "tests/services/player_session.h"

namespace tidelark {

namespace {

using enum LureSchoolUnlock;
using Progress = LureSchoolServiceApi::Progress;

class LureSchoolTest : public PlayerSession {
protected:
    // Starts out complete, because an unfinished tutorial leaves the features unlocked and would
    // hide the locks under test.
    struct Tutorial : ILureSchoolServiceSetupData {
        bool isCastWithWeightTutorialComplete() const override { return complete; }
        bool complete = true;
    };

    void SetUp() override {
        PlayerSession::SetUp();
        school = add<LureSchoolServiceApi, LureSchoolService>(tutorial);
        // Each amount counts for its own tier and is not a running total. Rods stands in two
        // tiers, of which the earlier one decides.
        loadGameData(R"({"lureSchoolGroups": {"Variety_AdventureFirst": [
            {"id": "a", "unlocks": ["Casting"], "gameActionConfigItem": {"amountRequired": 3}},
            {"id": "b", "unlocks": ["Rods"], "gameActionConfigItem": {"amountRequired": 5}},
            {"id": "c", "unlocks": ["HeadToHead", "Rods"], "gameActionConfigItem": {"amountRequired": 10}}]}})");
    }

    Ref<Tutorial> tutorial = makeRef<Tutorial>();
    Handle<LureSchoolService> school;
};

TEST_F(LureSchoolTest, AFeatureIsLockedUntilItsFirstTierIsCompletedOrSkipped) {
    logIn(
        R"({"lureSchool": {"enabled": true, "group": "Variety_AdventureFirst", "completedItemIds": ["a"], "activeItemId": "b", "itemProgress": 2}})");
    // Seasons is open because no tier lists it.
    EXPECT_TRUE(school->isUnlocked(Casting) && school->isLocked(Rods) && school->isUnlocked(Seasons));
    // Tier a gives 3 and the active tier 2 more, which makes 5. Reaching the end of tier c takes 3
    // + 5 + 10 = 18.
    EXPECT_EQ(school->getProgress(HeadToHead), (Progress{5, 18}));
    // Without a feature there is nothing to reach, so the requirement is 0.
    EXPECT_EQ(school->getProgress({}), (Progress{5, 0}));

    school->skipLureSchoolItem("b").done();
    const Json params =
        answer("SkipLureSchoolItemCommand", "{}",
               R"({"lureSchool": {"enabled": true, "group": "Variety_AdventureFirst", "skippedItemIds": ["b"]}})");
    EXPECT_EQ(params["itemToSkip"], "b");
    // Skipping b is enough for Rods, although c lists it too and is still open.
    EXPECT_TRUE(school->isUnlocked(Rods) && school->isLocked(HeadToHead));

    tutorial->complete = false;
    EXPECT_TRUE(school->isUnlocked(HeadToHead));
    tutorial->complete = true;
    // This record names no group, and then nothing is locked, though the three tiers are still
    // listed.
    applyDelta(R"({"lureSchool": {"enabled": true}})");
    EXPECT_TRUE(school->isUnlocked(HeadToHead));
    EXPECT_EQ(school->getUserLureSchoolItems().size(), 3u);
}

TEST_F(LureSchoolTest, ItIsClaimedOnlyOnceNoTierGrantWaits) {
    logIn(R"({"lureSchool": {"enabled": true, "group": "Variety_AdventureFirst", "completedItemIds": ["c", "a", "b"]},
        "rewards": {"rewardsToClaim": [
          {"grantId": 1, "reason": "lureSchoolTierComplete", "LureSchoolRewardDefn": {"itemId": "c"}, "type": "LureSchoolRewardGrant"},
          {"grantId": 2, "reason": "lureSchoolTierComplete", "LureSchoolRewardDefn": {"itemId": "a"}, "type": "LureSchoolRewardGrant"},
          {"grantId": 3, "reason": "levelUp", "type": "DefaultRewardGrant"}]}})");
    const auto events = record<LureSchoolUpdatedEvent>();
    EXPECT_TRUE(school->isLureSchoolComplete());
    EXPECT_FALSE(events->at(0).completeAndClaimed);
    // Grant 1 is for c, the last tier in the game data; grant 2 is for the first.
    EXPECT_EQ(school->getLatestNotShownLureSchoolRewardGrant()->grantId, 1);

    const auto rewardsChannel = eventHub().registerPublisher<GlobalRewardsToClaimUpdatedEvent>(userService);
    rewardsChannel.publishEvent().done();
    settle();
    // Both tier grants still wait, so the news about rewards brings no second event.
    EXPECT_EQ(events->size(), 1u);

    // Removes the two tier grants. The level-up grant stays and must not hold the school back.
    // Editing the list announces nothing, hence the event published by hand.
    std::erase_if(user()->rewards->rewardsToClaim, [](const auto& grant) { return grant->grantId < 3; });
    rewardsChannel.publishEvent().done();
    settle();
    EXPECT_TRUE(events->at(1).completeAndClaimed);
}

} // namespace

} // namespace tidelark
