// Tournament rounds: a kept fish that counts enters the player, bots fill the board, and an ended round is ranked
// once, with its prize granted, claimed once, and its badge kept.
#include "server/game/tournaments/tournaments.h"
#include "server/world.h"
#include "tests/server/test_client.h"

#include <set>

namespace tidelark::server {
namespace {

class TournamentsTest : public ServerTest {
protected:
    // Brings one chosen fish from the cast to the keep. The fish is forced before the cast, and
    // the clock moves on by the fight's length before the fish is kept, so each catch also takes
    // some of the round's time.
    void catchFish(std::string_view fishId) {
        (*host)->forceNextFish(fishId, 6);
        succeed("CastCommand", {{"locationId", "location_1"}, {"boosts", Json::array()}});
        waitOutTheFight();
        succeed("KeepFishCommand", {{"reelBonus", 100}});
    }

    // Works on the world directly, without a command from a client, so the players' values and the
    // client's messages are looked at only after a later step has let the server act.
    void endRounds(std::string_view category) { endTournamentRounds((*host)->world(), category); }
};

TEST_F(TournamentsTest, AKeptFishEntersTheRoundsItCountsInAndBotsFillTheBoard) {
    logInAs("angler");
    // Copied into a string, because the Json that value() returns is gone after this statement.
    const std::string hourly(value("tournament.preAutoJoined.hourly.0").text());
    ASSERT_FALSE(hourly.empty());

    // This fish counts in none of the rounds, so keeping it must leave the entries empty; the next
    // one does count.
    catchFish("fish_1_10");
    EXPECT_EQ(value("tournament.activeEntries"), Json::object());

    catchFish("fish_1_2");
    // Entries are keyed by the round's id, while commands about the board take the instance, which
    // is that id with ".1" added.
    const auto entry = value("tournament.activeEntries")[hourly];
    EXPECT_EQ(entry["tournamentInstanceId"], Json(hourly + ".1"));
    const auto points = entry.atPath("stages.0.objectiveResults.fishStats.fish_1_2.points").integer();
    EXPECT_GT(points, 0);
    // Still one after two kept fish, as the first entered nothing.
    EXPECT_EQ(value("tournament.historyStats.tournamentsEntered"), 1);

    const auto board = succeed("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", hourly + ".1"}});
    const auto& rows = board.atPath("leaderboard.entries").items();
    // The player and 19 bots.
    ASSERT_EQ(rows.size(), 20u);
    const auto own = std::ranges::find(rows, value("id"), [](const Json& row) { return row["userId"]; });
    ASSERT_NE(own, rows.end());
    EXPECT_EQ((*own)["score"], points);
    // Compares neighbours from the second row on; equal scores may follow each other.
    for (std::size_t index = 1; index < rows.size(); ++index)
        EXPECT_GE(rows[index - 1]["score"].integer(), rows[index]["score"].integer());

    // The top row may be the player's own, and then the second is a bot's. The check for 20 rows
    // above makes sure that there is a second.
    const auto bot = rows.front()["userId"] == value("id") ? rows[1]["userId"] : rows.front()["userId"];
    const auto names = succeed("GetSocialUserInfoCommand", {{"userIds", Json::array({bot})}});
    EXPECT_FALSE(names["socialUsers"][bot.text()]["name"].textOr().empty());
}

TEST_F(TournamentsTest, TheBotsOfTheLargestBoardAllHaveNamesOfTheirOwn) {
    logInAs("angler");
    catchFish("fish_1_5");
    const std::string daily(value("tournament.preAutoJoined.daily.0").text());
    const auto board = succeed("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", daily + ".1"}});
    auto ids = Json::array();
    for (const auto& row : board.atPath("leaderboard.entries").items())
        if (row["userId"] != value("id")) ids.append(row["userId"]);
    // The player's own row was left out above, so these are all bots.
    ASSERT_EQ(ids.size(), 49u);
    const auto described = succeed("GetSocialUserInfoCommand", {{"userIds", ids}})["socialUsers"];
    std::set<std::string> names;
    for (const auto& id : ids.items()) names.emplace(described[id.text()]["name"].text());
    // The set drops repeated names, so equal sizes mean that no two bots share one.
    EXPECT_EQ(names.size(), ids.size());
}

TEST_F(TournamentsTest, ARestartKeepsTheRoundsEndedEarlyAndTheBoardOfTheLocalPlayers) {
    logInAs("angler");
    catchFish("fish_1_2");
    const std::string hourly(value("tournament.preAutoJoined.hourly.0").text());
    const auto instance = hourly + ".1";
    const auto before = succeed("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", instance}});
    endRounds("daily");
    // Read before the player's next command, when it should still name the round just ended; the
    // check after the restart wants a different one.
    const std::string daily(value("tournament.preAutoJoined.daily.0").text());

    host->kill();
    host->restart();
    // A new client with the old token: it has no session to resume, so the login has to find the
    // same player again by the token. The token is copied out before emplace() destroys the old
    // client.
    client.emplace(newClient(client->token));
    client->connect();
    succeed("UserLoginCommand");
    // The hourly round runs on with the player's score; the daily one ended early stays ended.
    EXPECT_EQ(succeed("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", instance}}), before);
    EXPECT_EQ(value("tournament.preAutoJoined.hourly.0"), hourly);
    EXPECT_NE(value("tournament.preAutoJoined.daily.0"), daily);
    // Looks in the world's own leaderboards, beside what the command above showed the client.
    EXPECT_TRUE((*host)->world().leaderboards.of(LeaderboardKind::TournamentRound).entry(instance, value("id").text()));
}

TEST_F(TournamentsTest, AnEndedRoundIsRankedOnceItsPrizeClaimedOnceAndItsBadgeKept) {
    logInAs("angler");
    // Halfway through the hour, when some bots have made catches and others have not.
    clock.advance(30 * 60);
    catchFish("fish_1_2");
    const std::string hourly(value("tournament.preAutoJoined.hourly.0").text());
    // Taken just before the end, to hold the final ranking against.
    const auto board = succeed("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", hourly + ".1"}});

    endRounds("hourly");
    clock.advance(1);
    // Has no bearing on tournaments; it is there so that the player sends a command after the
    // round's end, before the values are read.
    succeed("LogCommand", {{"message", "after the round"}});
    EXPECT_EQ(value("tournament.activeEntries"), Json::object());
    // Checked first, because a missing value would also differ from the old round and pass the
    // next line.
    EXPECT_TRUE(value("tournament.preAutoJoined.hourly.0").isText()) << value("tournament.preAutoJoined").dump();
    EXPECT_NE(value("tournament.preAutoJoined.hourly.0"), Json(hourly));
    const auto grant = value("rewards.rewardsToClaim.0");
    EXPECT_EQ(grant["type"], "TournamentRewardGrant");
    EXPECT_EQ(grant.atPath("tournamentRewardDefn.tournamentId"), hourly);
    const auto place = grant.atPath("tournamentRewardDefn.place").integer();
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 20);
    // Ended early, the round stands as the board showed it a moment before: the bots make no more catches.
    const auto& shown = board.atPath("leaderboard.entries").items();
    const auto own = std::ranges::find(shown, value("id"), [](const Json& row) { return row["userId"]; });
    ASSERT_NE(own, shown.end());
    // The grant's place must be the rank that the player saw before the end.
    EXPECT_EQ((*own)["rank"], place);
    const auto final = succeed("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", hourly + ".1"}});
    const auto& rows = final.atPath("leaderboard.entries").items();
    ASSERT_EQ(rows.size(), shown.size());
    // The scores are compared by position, so a bot that gained a point or changed places with a
    // different score would show.
    for (std::size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows[index]["score"], shown[index]["score"]) << "row " << index;
    // Asking for the ended round's board has not ranked it again, which would have added a second
    // grant.
    EXPECT_EQ(value("rewards.rewardsToClaim").size(), 1u);

    const auto coins = number("wallet.virtual");
    const Json claim{{"grantIds", Json::array({grant["grantId"]})}, {"grantReason", "tournamentComplete"}};
    succeed("ClaimRewardGrantsCommand", claim);
    EXPECT_GT(number("wallet.virtual"), coins);
    // The same claim again: it must be refused and leave the player, the wallet included, as it
    // was.
    expectRefused("ClaimRewardGrantsCommand", claim);

    const auto summary = succeed("UserSummaryCommand", {{"userIds", Json::array({value("id")})}});
    // Read after the claim, so the badge has outlasted both the round and its grant.
    const auto badge = summary["userSummaries"][value("id").text()].atPath("tournamentStats.recentBadges.hourly.0");
    EXPECT_EQ(badge["tournamentInstanceId"], Json(hourly + ".1"));
    EXPECT_EQ(badge["rank"], place);
}

TEST_F(TournamentsTest, TwoPlayersShareARoundAndTheOneWhoIsIdleIsRankedAndToldWhenItEnds) {
    logInAs("angler");
    catchFish("fish_1_2");
    const std::string hourly(value("tournament.preAutoJoined.hourly.0").text());
    // Must be taken before the rival logs in, because value() then reads the newer player.
    const auto firstId = value("id");

    auto rival = newGuest("rival-token");
    ASSERT_EQ(rival.connect(), "CREATED");
    rival.run("UserLoginCommand");
    const auto board = rival.run("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", hourly + ".1"}});
    // run() returns the whole response, so paths start at "result", which succeed() would have
    // taken off.
    const auto& rows = board.atPath("result.leaderboard.entries").items();
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const Json& row) { return row["userId"] == firstId; }));

    endRounds("hourly");
    // From here the first player sends no command: the grant has to come from the server's due
    // tasks alone.
    clock.advance(1);
    (*host)->runDueTasks();
    EXPECT_EQ((*host)->playerValueOf(firstId.text(), "rewards.rewardsToClaim.0.tournamentRewardDefn.tournamentId"),
              Json(hourly));
    // An update that still names the ended round does not count, so one that arrived earlier
    // cannot satisfy this.
    const auto toldOfTheNextRound = [&] {
        return std::ranges::any_of(client->messages, [&](const Json& message) {
            return message["type"] == "TournamentScheduleUpdatedMessage" &&
                   message.dump().find(hourly) == std::string::npos;
        });
    };
    EXPECT_TRUE(client->waitUntil(toldOfTheNextRound));
}

TEST_F(TournamentsTest, EachPlayersLatestEntryIsTheirRowOnTheBoard) {
    logInAs("angler");
    // Halfway through, so that the players stand among the bots; the two players tie.
    clock.advance(30 * 60);
    catchFish("fish_1_2");
    const auto instance = std::string(value("tournament.preAutoJoined.hourly.0").text()) + ".1";
    // The rival's catch is written out below, since catchFish() sends its commands through the
    // fixture's client. The fish and the reel bonus are the same as the first player's, which
    // makes the tie.
    auto rival = newGuest("rival-token");
    ASSERT_EQ(rival.connect(), "CREATED");
    rival.run("UserLoginCommand");
    (*host)->forceNextFish("fish_1_2", 6);
    const auto hooked = rival.run("CastCommand", {{"locationId", "location_1"}, {"boosts", Json::array()}});
    // The length of the fight comes from the rival's own cast response.
    clock.advance(hooked.atPath("result.castResult.reelTime").number());
    rival.run("KeepFishCommand", {{"reelBonus", 100}});

    std::set<std::int64_t> ranks, scores;
    for (auto* player : {&*client, &rival}) {
        const auto board = player->run("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", instance}});
        const auto latest =
            player->run("GetLatestTournamentEntriesCommand", {{"tournamentInstanceIds", Json::array({instance})}});
        const auto& entry = latest.atPath("result.tournamentEntries")[instance];
        const auto& rows = board.atPath("result.leaderboard.entries").items();
        const auto own = std::ranges::find(rows, entry["userId"], [](const Json& row) { return row["userId"]; });
        ASSERT_NE(own, rows.end()) << entry.dump();
        // The whole entry must match the row, not just its score and rank, so both commands have
        // to describe the player alike.
        EXPECT_EQ(entry, *own);
        ranks.insert(entry["rank"].integer());
        scores.insert(entry["score"].integer());
    }
    // Two ranks from one score: players who tie still get places of their own.
    EXPECT_EQ(ranks.size(), 2u);
    EXPECT_EQ(scores.size(), 1u);
}

TEST_F(TournamentsTest, ARoundThatHasNotBegunCannotBeNamed) {
    logInAs("angler");
    catchFish("fish_1_2");
    const std::string running(value("tournament.preAutoJoined.hourly.0").text());
    // Shows that the command does find a running round, so the nulls below are due to the start
    // times.
    EXPECT_FALSE(succeed("GetTournamentInfoCommand", {{"tournamentId", running}})["tournamentInfo"].isNull());
    // Starts at the far ends of the clock, which it could not add a round's length to.
    for (const auto* start : {"9223372036854775807", "-9223372036854775807", "99999999999999999"}) {
        // Has the form of a round's id: location, category, start.
        const auto id = std::string("location_1.hourly.") + start;
        EXPECT_TRUE(succeed("GetTournamentInfoCommand", {{"tournamentId", id}})["tournamentInfo"].isNull()) << id;
        expectRefused("GetTournamentLeaderboardCommand", {{"tournamentInstanceId", id + ".1"}});
        // One bad instance must not spoil the list: it is left out, and the running round's entry
        // still comes back.
        const auto latest = succeed("GetLatestTournamentEntriesCommand",
                                    {{"tournamentInstanceIds", Json::array({id + ".1", running + ".1"})}});
        EXPECT_EQ(latest["tournamentEntries"].size(), 1u) << latest.dump();
    }
}

} // namespace
} // namespace tidelark::server
