/*
 * Drives the claim of video rewards against a test clock, checking what is paid, what is refused
 * and how midnight renews the track. A claim carries the time at which its video started, so the
 * tests decide its fate by the order in which they read the clock, advance it and claim.
 * Afterwards track() reads the player's state to show whether the index moved.
 */
#include "server/support/time.h"
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

constexpr std::string_view TRACK = "watchAndEarn.progressiveRewards.currentRewardTrack";

class AdsTest : public ServerTest {
protected:
    std::string now() { return formatTime(timeOf(clock)); }

    Json claimParams(std::string started) {
        return {{"placement", "progressiveRewards"}, {"userStartedAdTime", std::move(started)}};
    }
    Json claim(std::string started) {
        return succeed("ClaimWatchAndEarnRewardCommand", claimParams(std::move(started)))["response"];
    }
    Json track(std::string_view member) { return value(std::string(TRACK) + "." + std::string(member)); }
};

// The test clock starts on day 20241 at noon: the short track of four, which began at midnight.
TEST_F(AdsTest, VideosPayTheTracksRewardsInOrderAndOnlyOnce) {
    logInAs("angler");
    EXPECT_EQ(track("id"), "ads.track.short");
    EXPECT_EQ(track("startTime"), "2025-06-02T00:00:00Z");
    EXPECT_EQ(track("duration"), "PT1440M");
    EXPECT_EQ(track("nextToClaimIndex"), 0);

    const auto coins = number("wallet.virtual");
    const auto first = claim(now());
    EXPECT_EQ(first["placement"], "progressiveRewards");
    EXPECT_EQ(first.atPath("rewardedItem.virtual"), 150);
    EXPECT_EQ(number("wallet.virtual"), coins + 150);
    EXPECT_EQ(sideband.atPath("watchAndEarnUserData.progressiveRewards.currentRewardTrack.nextToClaimIndex"), 1);

    // The same video cannot earn a second reward.
    const auto started = now();
    // The start is read before the clock moves, so the accepted claim comes 30 seconds after it.
    // The refused one repeats that start at an unchanged clock, and the index stays at 2.
    clock.advance(30);
    EXPECT_FALSE(claim(started).atPath("rewardedItem.fishPacks").items().empty());
    expectRefused("ClaimWatchAndEarnRewardCommand", claimParams(started));
    EXPECT_EQ(track("nextToClaimIndex"), 2);

    clock.advance(30);
    claim(now());
    clock.advance(30);
    claim(now());
    EXPECT_EQ(track("nextToClaimIndex"), 4);
    // The video is new, so this refusal comes from the track: index 4 is past its last reward.
    clock.advance(30);
    expectRefused("ClaimWatchAndEarnRewardCommand", claimParams(now()));
}

TEST_F(AdsTest, ClaimsThatNoVideoEarnedAreRefused) {
    logInAs("angler");
    // In order: an unknown placement, no start time, one that cannot be parsed, and one in the
    // future.
    for (const auto& params : std::vector<Json>{
             {{"placement", "elsewhere"}, {"userStartedAdTime", now()}},
             {{"placement", "progressiveRewards"}},
             {{"placement", "progressiveRewards"}, {"userStartedAdTime", "yesterday"}},
             {{"placement", "progressiveRewards"}, {"userStartedAdTime", "2099-01-01T00:00:00Z"}},
         })
        expectRefused("ClaimWatchAndEarnRewardCommand", params);
    EXPECT_EQ(track("nextToClaimIndex"), 0);
}

TEST_F(AdsTest, MidnightResetsTheTrackAndAVideoFromBeforeEarnsNothing) {
    logInAs("angler");
    claim(now());
    // From noon this leads to 23:59:55, and the ten seconds after lateVideo to 00:00:05, so that
    // video starts on the old day and is claimed on the new.
    clock.advance(12 * 3600 - 5);
    const auto lateVideo = now();
    clock.advance(10);
    for (int pump = 0; pump < 4; ++pump) sockets->pump();

    // A client that stays logged in is told of the new track unasked.
    const auto told = std::ranges::any_of(client->messages, [](const Json& message) {
        return message.atPath("sideband.watchAndEarnUserData.progressiveRewards.currentRewardTrack.id") ==
               "ads.track.long";
    });
    EXPECT_TRUE(told);
    EXPECT_EQ(track("startTime"), "2025-06-03T00:00:00Z");
    EXPECT_EQ(track("nextToClaimIndex"), 0);
    EXPECT_EQ(value("watchAndEarn.progressiveRewards.previousRewardTrack.nextToClaimIndex"), 1);

    // The new track has all its rewards left, so what refuses this claim is the video's start
    // before the track's startTime.
    expectRefused("ClaimWatchAndEarnRewardCommand", claimParams(lateVideo));
    EXPECT_EQ(claim(now()).atPath("rewardedItem.virtual"), 150);
    EXPECT_EQ(track("nextToClaimIndex"), 1);
}

} // namespace
} // namespace tidelark::server
