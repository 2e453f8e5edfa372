// Adventures: goals counted from kept fish, goal and tier rewards claimed once, the group's board, and the place
// granted once the adventure has ended.
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

constexpr std::string_view RIVER = "river_run";

class AdventuresTest : public ServerTest {
protected:
    void catchFish() {
        (*host)->forceNextFish("fish_1_2", 0);
        succeed("CastCommand", {{"locationId", value("Inventory.selectedLocationId")}, {"boosts", Json::array()}});
        succeed("KeepFishCommand", {{"reelBonus", 50}});
    }

    Json adventure() { return value("adventures.activeAdventures.river_run"); }

    Json claim(std::int64_t index, bool tier) {
        return succeed("ClaimAdventureRewardCommand",
                       {{"adventureId", RIVER}, {"itemIndex", index}, {"isTierReward", tier}});
    }

    Json pushed(std::string_view topic) {
        for (auto message = client->messages.rbegin(); message != client->messages.rend(); ++message)
            if ((*message)["topic"] == topic) return *message;
        return {};
    }
};

TEST_F(AdventuresTest, TheLoginTellsTheAdventuresThePlayerHasBegun) {
    logInAs("angler");
    const auto config = pushed("adventure").atPath("updatedAdventureData.configs.0");
    EXPECT_EQ(config["id"], RIVER);
    EXPECT_EQ(config.atPath("items.0.gameActionConfigItem.amountRequired"), 3);
    EXPECT_EQ(config.atPath("rewards.1.points"), 300);
    EXPECT_EQ(config["hasLeaderboard"], true);
    EXPECT_EQ(adventure()["items"].size(), 4u);
    EXPECT_EQ(adventure().atPath("adventureGroupEntry.adventureGroupId"), "river_run");
    EXPECT_FALSE(adventure()["expirationTime"].isNull());
}

TEST_F(AdventuresTest, AGoalReachedIsClaimedOnceAndATierOnceItsPointsAreReached) {
    logInAs("angler");
    const auto params = Json{{"adventureId", RIVER}, {"itemIndex", 0}, {"isTierReward", false}};
    expectRefused("ClaimAdventureRewardCommand", params);
    for (int n = 0; n < 3; ++n) catchFish();
    EXPECT_EQ(adventure().atPath("items.0.state"), "Achieved");
    EXPECT_EQ(adventure()["points"], 100);

    const auto coins = number("wallet.virtual");
    claim(0, false);
    EXPECT_EQ(number("wallet.virtual"), coins + 200);
    EXPECT_EQ(adventure().atPath("items.0.rewardClaimed"), true);
    expectRefused("ClaimAdventureRewardCommand", params);
    EXPECT_EQ(number("wallet.virtual"), coins + 200);

    // The second tier needs 300 points; refusing it changes nothing.
    expectRefused("ClaimAdventureRewardCommand", {{"adventureId", RIVER}, {"itemIndex", 1}, {"isTierReward", true}});
    claim(0, true);
    EXPECT_EQ(number("wallet.virtual"), coins + 500);
    EXPECT_EQ(adventure()["claimedRewardIndexes"], Json::array({0}));
    expectRefused("ClaimAdventureRewardCommand", {{"adventureId", RIVER}, {"itemIndex", 0}, {"isTierReward", true}});
    expectRefused("ClaimAdventureRewardCommand", {{"adventureId", "unknown"}, {"itemIndex", 0}});
    EXPECT_EQ(number("wallet.virtual"), coins + 500);
}

TEST_F(AdventuresTest, TheBoardRanksThePointsAndAnEndedAdventureGrantsItsPlaceOnce) {
    logInAs("angler");
    for (int n = 0; n < 3; ++n) catchFish();
    const auto board = succeed("GetAdventureLeaderboardCommand", {{"adventureGroupId", RIVER}});
    ASSERT_EQ(board.atPath("leaderboard.entries").size(), 1u);
    EXPECT_EQ(board.atPath("leaderboard.entries.0.points"), 100);
    EXPECT_EQ(adventure().atPath("adventureGroupEntry.highestLeaderboardRankReached"), 1);

    clock.advance(4 * 86400.0);
    succeed("UpdateClientSettingsCommand", {{"settings", Json::object()}});
    const auto grants = value("rewards.rewardsToClaim").items();
    const auto placed = std::ranges::count_if(grants, [](const Json& grant) {
        return grant["reason"] == "adventureGroupComplete" &&
               grant.atPath("adventureGroupRewardDefn.adventureId") == "river_run";
    });
    EXPECT_EQ(placed, 1);

    // An ended adventure counts no more, and its unclaimed rewards are all taken at once.
    catchFish();
    EXPECT_EQ(adventure()["points"], 100);
    const auto coins = number("wallet.virtual");
    claim(-1, false);
    EXPECT_EQ(number("wallet.virtual"), coins + 500);
    claim(-1, false);
    EXPECT_EQ(number("wallet.virtual"), coins + 500);
}

} // namespace
} // namespace tidelark::server
