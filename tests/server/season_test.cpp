/*
 * Plays a reward season through a server in process: fish are caught to fill missions, rewards
 * claimed, stages and passes bought, and days let go by. The tests send commands through helpers
 * that demand either success or a refusal, then check the player's values and the pushes that the
 * client has gathered. A test begins at noon and moves the shared clock itself. Money or progress
 * that it needs but has not earned is written straight into the player through the host.
 */
#include "platform/files.h"
#include "server/game/prepared_player.h"
#include "tests/server/test_client.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

constexpr std::string_view DAILY = "daily-missions_20237";

class SeasonTest : public ServerTest {
protected:
    /// The last push of that topic.
    Json pushed(std::string_view topic) {
        // Messages lie in order of arrival, so the search from the back meets the newest first. A
        // topic that was never pushed gives an empty Json.
        for (auto message = client->messages.rbegin(); message != client->messages.rend(); ++message)
            if ((*message)["topic"] == topic) return *message;
        return {};
    }

    /// The ids of the running mission groups, in their order.
    std::vector<std::string> groupIds() {
        // Callers rely on the positions: 0 is the day's group, 1 the week's, 2 the season's. The
        // keys are copied, so a list taken earlier can be compared after the groups have changed.
        std::vector<std::string> ids;
        const auto groups = value("achievements.activeAchievements");
        for (const auto& group : groups.members()) ids.emplace_back(group.key);
        return ids;
    }

    std::string seasonId() { return std::string(value("rewardSeason.activeEntry.seasonId").text()); }

    // One call is one whole catch. The fish is forced before the cast so that a mission counting a
    // certain fish fills without luck, and the fight has to be over before the fish can be kept.
    void catchFish(std::string_view fishId = "fish_1_2") {
        (*host)->forceNextFish(std::string(fishId), 0);
        succeed("CastCommand", {{"locationId", value("Inventory.selectedLocationId")}, {"boosts", Json::array()}});
        waitOutTheFight();
        succeed("KeepFishCommand", {{"reelBonus", 50}});
    }

    Json claimStage(std::int64_t stage, bool standard) {
        return succeed("ClaimRewardSeasonRewardCommand",
                       {{"seasonId", seasonId()}, {"stage", stage}, {"standard", standard}});
    }

    // The price is what the client believes it pays, and the server holds it against its own: for
    // stage 0 it accepts 60 and refuses 30, even from a player with 500.
    Json stageParams(std::int64_t stage, std::int64_t price) {
        return {
            {"seasonId", seasonId()}, {"stage", stage}, {"expectedPrice", {{"price", price}, {"currency", "Premium"}}}};
    }

    // The clock counts seconds, so 7 days are 604,800. The command with empty settings gives the
    // session an exchange after the jump, without changing anything else the tests look at.
    void advanceDays(int days) {
        clock.advance(days * 86400.0);
        succeed("UpdateClientSettingsCommand", {{"settings", Json::object()}});
    }
};

TEST_F(SeasonTest, TheLoginTellsTheSeasonAndTheMissionsOnce) {
    logInAs("angler");
    const auto season = pushed("rewardseason")["updatedRewardSeasonData"];
    EXPECT_EQ(season.atPath("currentConfig.id"), "sunrise_***_0");
    EXPECT_EQ(season.atPath("prevConfig.id"), "deepwater_***_-1");
    EXPECT_EQ(season.atPath("currentConfig.stages.10.standardRewardId"), Json());
    EXPECT_EQ(season["nextSeasonStartTime"], "2025-06-16T00:00:00Z");
    EXPECT_EQ(value("rewardSeason.activeEntry.seasonId"), "sunrise_***_0");
    EXPECT_EQ(value("rewardSeason.activeEntry.stages").size(), 13u);

    const auto missions = pushed("achievement")["updatedAchievementData"]["configs"];
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions.atPath("0.id"), DAILY);
    EXPECT_EQ(missions.atPath("1.locId"), "weekly-missions");
    // 40320 / 60 / 24 = 28 days, the four weeks of a season.
    EXPECT_EQ(missions.atPath("2.duration"), "PT40320M");
    EXPECT_EQ(value("achievements.activeAchievements").members().front().key, DAILY);

    // Pushes carry a topic and answers do not. The count taken after the login has to survive
    // another command, so nothing the login told is sent twice.
    const auto pushes = [this] {
        return std::ranges::count_if(client->messages, [](const Json& message) { return message.has("topic"); });
    };
    const auto count = pushes();
    succeed("UpdateClientSettingsCommand", {{"settings", Json::object()}});
    EXPECT_EQ(pushes(), count);
}

TEST_F(SeasonTest, AClientThatStaysOverMidnightIsToldOfTheNewMissionsUnasked) {
    logInAs("angler");
    // Twelve hours and a second from noon lead just past midnight. Only the sockets are pumped
    // after that, so the push cannot be the result of a command.
    clock.advance(12 * 3600 + 1);
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    EXPECT_EQ(pushed("achievement").atPath("updatedAchievementData.configs.0.id"), "daily-missions_20238");
    EXPECT_EQ(value("achievements.activeAchievements").members().size(), 3u);
}

TEST_F(SeasonTest, CatchesFillAMissionWhoseClaimPaysPointsThatUnlockAStage) {
    logInAs("angler");
    const std::string goal = std::string(DAILY) + ".items.0.";
    const Json claim{{"achievementId", DAILY}, {"itemIndex", 0}};
    expectRefused("ClaimAchievementRewardCommand", claim);
    for (int n = 0; n < 5; ++n) catchFish();
    EXPECT_EQ(value("achievements.activeAchievements." + goal + "state"), "Achieved");
    EXPECT_EQ(value("achievements.activeAchievements." + goal + "progressAmount"), 5);

    // Read after the catches, so that the 300 are the claim's alone.
    const auto coins = number("wallet.virtual");
    const auto result = succeed("ClaimAchievementRewardCommand", claim);
    EXPECT_EQ(result.atPath("achievementReward.rewardedItem.rewardSeasonPoints"), 40);
    EXPECT_EQ(number("wallet.virtual"), coins + 300);
    EXPECT_EQ(value("rewardSeason.points"), 40);
    EXPECT_TRUE(sideband.has("rewardSeason"));
    expectRefused("ClaimAchievementRewardCommand", claim);

    for (int n = 0; n < 2; ++n) catchFish("fish_1_5");
    succeed("ClaimAchievementRewardCommand", {{"achievementId", DAILY}, {"itemIndex", 1}});
    // Unlocking spends points: the balance ends at 30, below the 40 held before this claim.
    EXPECT_EQ(value("rewardSeason.activeEntry.stages.0.unlocked"), true);
    EXPECT_EQ(value("rewardSeason.points"), 30);
}

TEST_F(SeasonTest, ADailyGoalIsSkippedForCashAndAWeekUpgradedToPayDouble) {
    logInAs("angler");
    const Json goal{{"achievementId", DAILY}, {"itemIndex", 2}};
    succeed("SkipAchievementItemCommand", goal);
    // The player comes with 200 premium, as the stage bought for 60 in another test leaves 140.
    // The skip takes 20 and the week's upgrade below another 30, hence 150.
    EXPECT_EQ(number("wallet.premium"), 180);
    EXPECT_EQ(value(std::string("achievements.activeAchievements.") + std::string(DAILY) + ".items.2.state"),
              "Achieved");
    expectRefused("SkipAchievementItemCommand", goal);

    const std::string week = "weekly-missions_2891";
    // Upgrading is refused for the day, as skipping is for the week further down.
    expectRefused("UpgradeAchievementRewardsCommand", {{"achievementId", DAILY}});
    succeed("UpgradeAchievementRewardsCommand", {{"achievementId", week}});
    EXPECT_EQ(number("wallet.premium"), 150);
    expectRefused("UpgradeAchievementRewardsCommand", {{"achievementId", week}});
    expectRefused("SkipAchievementItemCommand", {{"achievementId", week}, {"itemIndex", 0}});
    (*host)->setPlayerValue("achievements.activeAchievements." + week + ".items.0.state", "Achieved");
    const auto claimed = succeed("ClaimAchievementRewardCommand", {{"achievementId", week}, {"itemIndex", 0}});
    EXPECT_EQ(claimed.atPath("achievementReward.rewardedItem.virtual"), 3000);
    EXPECT_EQ(claimed.atPath("achievementReward.rewardedItem.rewardSeasonPoints"), 300);
}

TEST_F(SeasonTest, StageRewardsAreClaimedOnceAndThePremiumOnesOnlyWithThePass) {
    logInAs("angler");
    expectRefused("ClaimRewardSeasonRewardCommand", {{"seasonId", seasonId()}, {"stage", 0}, {"standard", true}});
    succeed("PurchaseRewardSeasonStageUnlockCommand", stageParams(0, 60));
    EXPECT_EQ(number("wallet.premium"), 140);

    EXPECT_EQ(claimStage(0, true).atPath("rewardedItem.virtual"), 400);
    expectRefused("ClaimRewardSeasonRewardCommand", {{"seasonId", seasonId()}, {"stage", 0}, {"standard", true}});
    expectRefused("ClaimRewardSeasonRewardCommand", {{"seasonId", seasonId()}, {"stage", 0}, {"standard", false}});

    const Json pass{{"itemId", "season_pass"}, {"currency", "premium"}, {"price", 150}};
    // A purchase that cannot go through is no refused command: it succeeds, with an errorCode in
    // its result. Here 140 premium are too few for a price of 150.
    EXPECT_EQ(succeed("PurchaseItemCommand", pass)["errorCode"], "UNABLE_TO_FULFILL");
    (*host)->setPlayerValue("wallet.premium", 500);
    EXPECT_FALSE(succeed("PurchaseItemCommand", pass).has("errorCode"));
    EXPECT_EQ(value("rewardSeason.activeEntry.boughtSeasonPass"), true);
    EXPECT_EQ(succeed("PurchaseItemCommand", pass)["errorCode"], "UNABLE_TO_FULFILL");
    // 500 less a single price of 150: the second attempt took nothing.
    EXPECT_EQ(number("wallet.premium"), 350);
    EXPECT_EQ(claimStage(0, false).atPath("rewardedItem.premium"), 25);
    EXPECT_EQ(number("wallet.premium"), 375);
}

TEST_F(SeasonTest, AStageIsBoughtOnlyAtThePriceShownAndWithEnoughCash) {
    logInAs("angler");
    (*host)->setPlayerValue("wallet.premium", 59);
    // One short of the price. The next three attempts have 500 to spend, so they fail for other
    // reasons: a wrong price, a stage whose predecessor is locked, and a season that is not the
    // running one.
    expectRefused("PurchaseRewardSeasonStageUnlockCommand", stageParams(0, 60));
    (*host)->setPlayerValue("wallet.premium", 500);
    expectRefused("PurchaseRewardSeasonStageUnlockCommand", stageParams(0, 30));
    expectRefused("PurchaseRewardSeasonStageUnlockCommand", stageParams(1, 80));
    expectRefused(
        "PurchaseRewardSeasonStageUnlockCommand",
        {{"seasonId", "deepwater_***_-1"}, {"stage", 0}, {"expectedPrice", {{"price", 60}, {"currency", "Premium"}}}});
    succeed("PurchaseRewardSeasonStageUnlockCommand", stageParams(0, 60));
    EXPECT_EQ(number("wallet.premium"), 440);
}

TEST_F(SeasonTest, TheBundleUnlocksThreeStagesAndKeepsThePoints) {
    logInAs("angler");
    (*host)->setPlayerValue("wallet.premium", 1000);
    const Json bundle{{"itemId", "season_pass_bundle"}, {"currency", "premium"}, {"price", 250}};
    (*host)->setPlayerValue("rewardSeason.points", 20);
    EXPECT_FALSE(succeed("PurchaseItemCommand", bundle).has("errorCode"));
    EXPECT_EQ(value("rewardSeason.activeEntry.boughtSeasonPass"), true);
    EXPECT_EQ(value("rewardSeason.activeEntry.stages.2.unlocked"), true);
    EXPECT_EQ(value("rewardSeason.activeEntry.stages.3.unlocked"), false);
    // Stages that come with the bundle are not paid for in points, unlike those that a mission's
    // points unlock.
    EXPECT_EQ(value("rewardSeason.points"), 20);
}

TEST_F(SeasonTest, TheBundleIsNotSoldOnceItsStagesWouldPassTheSeason) {
    logInAs("angler");
    (*host)->setPlayerValue("wallet.premium", 1000);
    // Ten of the thirteen stages, enough for the bundle to be refused while the pass alone is
    // still sold.
    for (int stage = 0; stage <= 9; ++stage)
        (*host)->setPlayerValue(fmt::format("rewardSeason.activeEntry.stages.{}.unlocked", stage), true);
    const Json bundle{{"itemId", "season_pass_bundle"}, {"currency", "premium"}, {"price", 250}};
    EXPECT_EQ(succeed("PurchaseItemCommand", bundle)["errorCode"], "UNABLE_TO_FULFILL");
    EXPECT_EQ(number("wallet.premium"), 1000);
    EXPECT_FALSE(succeed("PurchaseItemCommand", {{"itemId", "season_pass"}, {"currency", "premium"}, {"price", 150}})
                     .has("errorCode"));
}

TEST_F(SeasonTest, DaysAndWeeksBringNewMissionsAndTheSeasonsEndKeepsItsRewards) {
    logInAs("angler");
    // Leaves a reward unlocked but uncollected, for the claim after the season has ended.
    succeed("PurchaseRewardSeasonStageUnlockCommand", stageParams(0, 60));
    const auto firstWeek = groupIds().at(1);

    advanceDays(1);
    EXPECT_EQ(groupIds().at(0), "daily-missions_20238");
    EXPECT_EQ(groupIds().at(1), firstWeek);
    EXPECT_EQ(pushed("achievement").atPath("updatedAchievementData.configs.0.id"), "daily-missions_20238");

    advanceDays(6);
    EXPECT_NE(groupIds().at(1), firstWeek);

    // Fourteen days in all. The season had thirteen and a half left, since it ends at a midnight
    // and the test began at noon.
    advanceDays(7);
    EXPECT_EQ(seasonId(), "deepwater_***_1");
    EXPECT_EQ(value("rewardSeason.activeEntry.stages.0.unlocked"), false);
    EXPECT_EQ(value("rewardSeason.completedEntries.0.seasonId"), "sunrise_***_0");
    EXPECT_EQ(pushed("rewardseason").atPath("updatedRewardSeasonData.prevConfig.id"), "sunrise_***_0");

    // claimStage would name the new season, so the ended one is spelled out. It now lies in
    // completedEntries, where its unlocked stage can still be collected.
    succeed("ClaimRewardSeasonRewardCommand", {{"seasonId", "sunrise_***_0"}, {"stage", 0}, {"standard", true}});
    EXPECT_EQ(value("rewardSeason.completedEntries.0.stages.0.collectedStandardReward"), true);
}

// A season turns where its epoch and length put it, which can be in the middle of a day: its missions turn with it,
// though the day's and the week's stay.
TEST_F(SeasonTest, ASeasonThatEndsInTheAfternoonBringsItsMissionsThen) {
    ServerOptions options;
    TemporaryFolder content;
    // Everything but the data folder is linked. That one is copied, so that the change to the
    // season's file stays out of the content that other tests use.
    for (const auto& entry : std::filesystem::directory_iterator(options.contentFolder))
        if (entry.path().filename() != "data") create_symlink(entry.path(), content.path() / entry.path().filename());
    // Without options, this copies the files directly in the folder and does not descend into
    // subfolders.
    copy(options.contentFolder / "data", content.path() / "data");
    const auto seasonFile = content.path() / "data/season.json";
    auto tables = Json::parse(readFile(seasonFile));
    // Four weeks before six this afternoon.
    tables.atPath("rules.season")["epoch"] = "2025-05-05T18:00:00Z";
    writeFileAtomically(seasonFile, tables.dump());
    options.contentFolder = content.path();
    options.preparedPlayer = loadPreparedPlayer(preparedPlayersFolder() / "angler.json");
    start(std::move(options));
    ASSERT_EQ(client->connect(), "CREATED");
    succeed("UserLoginCommand");
    const auto atNoon = groupIds();
    ASSERT_EQ(atNoon.size(), 3u);
    EXPECT_EQ(atNoon.at(2), "season-missions_0");

    // From noon to seven in the evening, an hour past the season's turn. Midnight is not crossed,
    // so only the third group may change, from season 0 to 1.
    clock.advance(7 * 3600);
    succeed("UpdateClientSettingsCommand", {{"settings", Json::object()}});
    EXPECT_EQ(groupIds(), (std::vector<std::string>{atNoon.at(0), atNoon.at(1), "season-missions_1"}));
    EXPECT_EQ(seasonId(), "deepwater_***_1");
}

} // namespace
} // namespace tidelark::server
