// Adventures: goals counted from kept fish, goal and tier rewards claimed once, the group's board, and the place
// granted once the adventure has ended.
#include "server/world.h"
#include "tests/server/test_client.h"

#include <fmt/format.h>

#include <set>

namespace tidelark::server {
namespace {

constexpr std::string_view RIVER = "river_run";

class AdventuresTest : public ServerTest {
protected:
    // Forcing the fish makes each catch count alike towards the goals, and has to come before the
    // cast that uses it. The fight is waited out between cast and keep. Keeping also changes the
    // wallet, so tests read their starting balance after the last catch.
    void catchFish() {
        (*host)->forceNextFish("fish_1_2", 0);
        succeed("CastCommand", {{"locationId", value("Inventory.selectedLocationId")}, {"boosts", Json::array()}});
        waitOutTheFight();
        succeed("KeepFishCommand", {{"reelBonus", 50}});
    }

    Json adventure() { return value("adventures.activeAdventures.river_run"); }

    // The index picks a goal, or a reward tier when tier is true. An index of -1 takes everything
    // left of an adventure that has ended.
    Json claim(std::int64_t index, bool tier) {
        return succeed("ClaimAdventureRewardCommand",
                       {{"adventureId", RIVER}, {"itemIndex", index}, {"isTierReward", tier}});
    }

    // Searches from the newest message back, so a later push of a topic hides earlier ones. Gives
    // a null Json when none has come.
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
    EXPECT_EQ(adventure()["items"].size(), 5u);
    // A category lasts as long as the adventure unless it opens later for a time of its own.
    EXPECT_EQ(config.atPath("categories.shallows.duration"), config.atPath("categories.depths.duration"));
    EXPECT_TRUE(config.atPath("categories.shallows.unlock").isNull());
    EXPECT_FALSE(config.atPath("categories.rapids.unlock").isNull());
    EXPECT_EQ(config.atPath("rewards.0.boxType"), "ui_tackleBox_lures_bronze");
    EXPECT_EQ(adventure().atPath("adventureGroupEntry.adventureGroupId"), "river_run");
    EXPECT_FALSE(adventure()["expirationTime"].isNull());
}

TEST_F(AdventuresTest, AGoalReachedIsClaimedOnceAndATierOnceItsPointsAreReached) {
    logInAs("angler");
    const auto params = Json{{"adventureId", RIVER}, {"itemIndex", 0}, {"isTierReward", false}};
    expectRefused("ClaimAdventureRewardCommand", params);
    // The first goal asks for three fish, the amountRequired that the login told of, and reaching
    // it brings 100 points.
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
    // The goal paid 200 coins and this tier pays 300, hence 500 above the balance taken before
    // both claims. The tier is open at 100 points.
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
    // The reference points into board, which therefore has to be a named variable that outlives
    // it.
    const auto& entries = board.atPath("leaderboard.entries").items();
    // The 24 bots of the group and the player, who is listed because the catches brought points.
    ASSERT_EQ(entries.size(), 25u);
    const auto own =
        std::ranges::find(entries, Json((*host)->newestUserId()), [](const Json& e) { return e["userId"]; });
    ASSERT_NE(own, entries.end());
    EXPECT_EQ((*own)["points"], 100);
    // Ranked among the bots by points, as the entries come.
    for (std::size_t n = 1; n < entries.size(); ++n)
        EXPECT_GE(entries[n - 1]["points"].integer(), entries[n]["points"].integer());
    // The entry's rankIndex counts from 0 and the highest rank reached from 1, so index 7 would be
    // rank 8.
    EXPECT_EQ(adventure().atPath("adventureGroupEntry.highestLeaderboardRankReached"),
              (*own)["rankIndex"].integer() + 1);

    // Four days take the clock past the adventure's end. The command after it changes no setting;
    // it gives the server something to answer before the grants are read.
    clock.advance(4 * 86400.0);
    succeed("UpdateClientSettingsCommand", {{"settings", Json::object()}});
    const auto grants = value("rewards.rewardsToClaim").items();
    const auto placed = std::ranges::count_if(grants, [](const Json& grant) {
        return grant["reason"] == "adventureGroupComplete" &&
               grant.atPath("adventureGroupRewardDefn.adventureId") == "river_run";
    });
    EXPECT_EQ(placed, 1);
    const auto grant =
        std::ranges::find(grants, Json("adventureGroupComplete"), [](const Json& g) { return g["reason"]; });
    // Read just before the claim, so that the difference is the grant's coins alone. The amount
    // comes from the grant itself, as it depends on the place reached, and the check that it is
    // above 0 keeps the comparison from passing on an empty prize.
    const auto before = number("wallet.virtual");
    succeed("ClaimRewardGrantsCommand",
            {{"grantIds", Json::array({(*grant)["grantId"]})}, {"grantReason", "adventureGroupComplete"}});
    EXPECT_EQ(number("wallet.virtual"), before + grant->atPath("adventureGroupRewardDefn.coins").integer());
    EXPECT_GT(grant->atPath("adventureGroupRewardDefn.coins").integer(), 0);

    // An ended adventure counts no more, and its unclaimed rewards are all taken at once, not one by one.
    catchFish();
    EXPECT_EQ(adventure()["points"], 100);
    // Taken after the catch, which pays for its fish even though the adventure no longer counts
    // it.
    const auto coins = number("wallet.virtual");
    expectRefused("ClaimAdventureRewardCommand", {{"adventureId", RIVER}, {"itemIndex", 0}, {"isTierReward", false}});
    expectRefused("ClaimAdventureRewardCommand", {{"adventureId", RIVER}, {"itemIndex", 0}, {"isTierReward", true}});
    EXPECT_EQ(adventure().atPath("items.0.rewardClaimed"), false);
    EXPECT_EQ(number("wallet.virtual"), coins);
    // Takes the goal's 200 coins and the first tier's 300 together. The second call still succeeds
    // but finds nothing left to pay, so the balance stays at 500 more.
    claim(-1, false);
    EXPECT_EQ(number("wallet.virtual"), coins + 500);
    claim(-1, false);
    EXPECT_EQ(number("wallet.virtual"), coins + 500);
}

TEST_F(AdventuresTest, AnAdventureThatEndedWhileThePlayerWasAwayIsPlacedInTheLoginsResult) {
    logInAs("angler");
    for (int n = 0; n < 3; ++n) catchFish();
    // With the client gone before the clock moves, no command of the player's can bring the grant
    // before the login does.
    client->disconnect();
    clock.advance(4 * 86400.0);
    client->connect();
    const auto login = succeed("UserLoginCommand");
    const auto& held = value("rewards.rewardsToClaim");
    EXPECT_TRUE(
        std::ranges::any_of(held.items(), [](const Json& g) { return g["reason"] == "adventureGroupComplete"; }));
    // The result is the client's whole copy of the player; nothing after it tells of the grant.
    EXPECT_EQ(login.atPath("user.rewards.rewardsToClaim"), held);
}

TEST_F(AdventuresTest, APlayerBelowTheListedLeadersStillGetsTheirOwnPlace) {
    logInAs("angler");
    for (int n = 0; n < 3; ++n) catchFish();
    const auto ownId = (*host)->newestUserId();
    auto& board = (*host)->world().leaderboards.of(LeaderboardKind::AdventureGroup);
    // The rivals hold 1000 to 1069 points, all above the player's 100, so rival.69 leads and the
    // player falls well below the leaders that are listed.
    for (int n = 0; n < 70; ++n) board.set(RIVER, fmt::format("rival.{}", n), 1000 + n);

    const auto entries =
        succeed("GetAdventureLeaderboardCommand", {{"adventureGroupId", RIVER}}).atPath("leaderboard.entries").items();
    // Fifty leaders, at indexes 0 to 49, and the player's own entry added after them.
    ASSERT_EQ(entries.size(), 51u);
    EXPECT_EQ(entries[0]["userId"], "rival.69");
    EXPECT_EQ(entries[49]["rankIndex"], 49);
    EXPECT_EQ(entries[50]["userId"], ownId);
    EXPECT_EQ(entries[50]["points"], 100);
    EXPECT_EQ(entries[50]["rankIndex"], board.entry(RIVER, ownId)->rank - 1);
    // The 70 rivals alone put the player at index 70 or beyond; bots with more than 100 points
    // push it further down.
    EXPECT_GE(entries[50]["rankIndex"].integer(), 70);
}

TEST_F(AdventuresTest, BotsFillTheBoardAndReachGoalsOverTheDaysAsTheirSeedSays) {
    logInAs("angler");
    const auto table = pushed("adventure").atPath("updatedAdventureData.adventureGroupRewardTemplates.river_run");
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table.atPath("3.place"), 10);
    EXPECT_EQ(table.atPath("0.cash"), 30);

    // Maps each listed id to its points, so that boards of different days can be compared bot by
    // bot whatever their order. The player has caught nothing here and is not listed, which leaves
    // the 24 bots.
    const auto scores = [&] {
        std::map<std::string, std::int64_t> byBot;
        const auto board = succeed("GetAdventureLeaderboardCommand", {{"adventureGroupId", RIVER}});
        for (const auto& entry : board.atPath("leaderboard.entries").items())
            byBot[std::string(entry["userId"].text())] = entry["points"].integer();
        return byBot;
    };
    const auto first = scores();
    ASSERT_EQ(first.size(), 24u);
    EXPECT_TRUE(first.begin()->first.starts_with("bot:adventure:river_run."));
    auto ids = Json::array();
    for (const auto& [id, score] : first) ids.append(id);
    const auto described = succeed("GetSocialUserInfoCommand", {{"userIds", ids}})["socialUsers"];
    std::set<std::string> names;
    for (const auto& [id, score] : first) names.emplace(described[id]["name"].text());
    EXPECT_EQ(names.size(), first.size()) << "No two bots of the board share a name";
    // Asking again at the same time must not move any score.
    EXPECT_EQ(scores(), first);

    clock.advance(86400.0);
    const auto second = scores();
    clock.advance(2 * 86400.0);
    const auto last = scores();
    std::int64_t before = 0, after = 0, highest = 0;
    for (const auto& [id, score] : last) {
        // A single bot may stand still from one day to the next but may not lose points. Growth is
        // therefore asked of the sum over all bots, not of each.
        EXPECT_GE(score, second.at(id));
        EXPECT_GE(second.at(id), first.at(id));
        before += first.at(id);
        after += score;
        highest = std::max(highest, score);
    }
    EXPECT_GT(after, before);
    // No bot reaches more than four goals: the four best are worth 900.
    EXPECT_LE(highest, 900);
}

TEST_F(AdventuresTest, OnlyABotThatTheGroupEnteredCanBeBefriended) {
    logInAs("angler");
    // The command succeeds even when the request is turned down: the refusal is an error code
    // within the result, and an empty text means that there was none.
    const auto befriend = [&](std::string_view botId) {
        return succeed("SendFriendRequestCommand", {{"friendId", botId}}).atPath("exception.errorCode").textOr();
    };
    EXPECT_EQ(befriend("bot:adventure:river_run.3"), "INVALID_FRIEND") << "The group has not begun";
    // Asking for the board is what enters the bots into the group, so the same id that was refused
    // above is now accepted and has a player's record.
    succeed("GetAdventureLeaderboardCommand", {{"adventureGroupId", RIVER}});
    EXPECT_EQ(befriend("bot:adventure:river_run.3"), "");
    EXPECT_NE((*host)->world().accounts.findPlayer("bot:adventure:river_run.3"), nullptr);
    // A number too high for the group's 24 bots, a group that does not exist, and an id without a
    // number.
    for (const auto* botId : {"bot:adventure:river_run.24", "bot:adventure:other_run.3", "bot:adventure:river_run"})
        EXPECT_EQ(befriend(botId), "INVALID_FRIEND") << botId;
}

} // namespace
} // namespace tidelark::server
