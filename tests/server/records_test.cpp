/*
 * Builds records with the functions that make them new and compares their text, byte for byte,
 * with the form in which they are stored. The comparison goes through dump() because two Json
 * objects are equal whatever the order of their members, so comparing values would miss a member
 * that moved. The second test covers views instead: a Wallet reads and writes a record that it
 * does not own, and whether that record is const decides if a read leaves a trace in it.
 */
#include "server/game/records/account.h"
#include "server/game/records/adventures.h"
#include "server/game/records/bags.h"
#include "server/game/records/duel.h"
#include "server/game/records/duel_waits.h"
#include "server/game/records/fishing.h"
#include "server/game/records/friends.h"
#include "server/game/records/grants.h"
#include "server/game/records/inventory.h"
#include "server/game/records/match.h"
#include "server/game/records/missions.h"
#include "server/game/records/offers.h"
#include "server/game/records/phone_challenge.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/progress.h"
#include "server/game/records/season.h"
#include "server/game/records/store.h"
#include "server/game/records/stored_player.h"
#include "server/game/records/tournaments.h"
#include "server/game/records/wallet.h"

#include <gtest/gtest.h>

namespace tidelark::server {
namespace {

// Stored players and what clients have been sent hold these records as they stand: a record made anew must dump
// to the same text, members in the same order and of the same kinds. A null member is not written.
TEST(RecordsTest, NewRecordsAreStoredAsTheyAlwaysWere) {
    // A sample that the location holds inside its "rods" array. Its id comes before its level in
    // the expected text, since a record nested in another keeps its own order.
    const Json rod{{"id", "rod-1"}, {"level", 1}};
    // Shared by the grant, the level up and the wheel reward. The wheel reward takes it twice and
    // must write it twice, so equal rewards are not merged into one.
    const Json reward{{"virtual", 50}};
    // One row for each record, or for each variant where an argument may be missing. A null
    // argument leaves no member behind: with Json() for the sonar range, the cast result goes from
    // "reelTime" straight to "rodLevel", and the first login mark has no "lastLoggedIn". An empty
    // optional does the same for the stars of a bite. Zero, false, empty text, empty arrays and
    // empty objects are written, as in "coinsEarned":0, "matchConfigId":"" and "boosts":[]. A new
    // record needs a row here, and a new optional argument a second one.
    const struct {
        // Shown only when a row fails, to tell which record it was.
        const char* name;
        // Made while the table is set up, before any row is compared. Many of the functions add
        // members that the caller does not pass: newDuelRewardsToday takes one time and starts
        // "count" at 0, and newTournamentEntry adds a stage "0" with one round started and none
        // completed. newOfferState writes its one time twice, as timeBecameEligible and as
        // storeStartTime. Such starting values are part of the stored form, so changing one fails
        // its row just as a renamed member does.
        Json made;
        // The exact text, with no spaces between members. Long ones are split over several raw
        // strings, which the compiler joins without adding anything, so a comma at a break must
        // stand inside one of the pieces. Numbers are written as they were given: 1.25 keeps its
        // fraction, 40 has none, and -8 its sign. The names are not the same from record to
        // record: amounts of 100 and 5 are "virtual" and "premium" in a reward, but "coins" and
        // "cash" in an adventure group's reward. Copying a row for a new record therefore needs
        // care.
        const char* stored;
    } cases[] = {
        {"location", newLocation("lake", Json(2), Json("perch"), rod),
         R"({"locationId":"lake","level":2,"selectedLureId":"perch","rods":[{"id":"rod-1","level":1}]})"},
        {"match ticket", newMatchTicket("match-1:u1"), R"({"matchToken":"match-1:u1"})"},
        {"active match", newActiveMatch("match-1:u1", "match-1", "2026-01-01T00:00:00Z", "MatchParams"),
         R"({"token":"match-1:u1","matchId":"match-1","createTime":"2026-01-01T00:00:00Z",)"
         R"("matchParams":{"type":"MatchParams"}})"},
        {"duel notes", newDuelNotes("match-1"), R"({"matchId":"match-1"})"},
        {"duel rewards today", newDuelRewardsToday("2026-01-02T00:00:00Z"),
         R"({"count":0,"until":"2026-01-02T00:00:00Z"})"},
        {"daily catch limit", newDailyCatchLimit("2026-01-02T00:00:00Z"),
         R"({"totalCaught":0,"expireTime":"2026-01-02T00:00:00Z"})"},
        {"bite with stars", newArrangedBite("perch", 3), R"({"fishId":"perch","stars":3})"},
        {"bite of any size", newArrangedBite("perch", std::nullopt), R"({"fishId":"perch"})"},
        {"rewarded item", newRewardedItem(Json("reward-1")), R"({"id":"reward-1","fishPacks":[],"rodPacks":[]})"},
        {"lure stack", newLureStack(Json("perch"), 2), R"({"fishId":"perch","count":2})"},
        {"coins reward", newCoinsReward(Json(150)), R"({"virtual":150})"},
        {"currency reward", newCurrencyReward(100, 5), R"({"virtual":100,"premium":5})"},
        {"reward of its own id", newReward("reward.tournament.2", 100, 5),
         R"({"id":"reward.tournament.2","virtual":100,"premium":5})"},
        {"duel rewards",
         newDuelRewards(Json("match-1"), "WON", 1, 150, "AWARDED", "silver", "lures", 1, "AWARDED", 12, -8),
         R"({"id":0,"rewardIds":[],"matchId":"match-1","placementType":"WON","place":1,"coinsWon":150,)"
         R"("mysteryBagAwardType":"AWARDED","mysteryBagType":"silver","mysteryBagAssetType":"lures","medals":1,)"
         R"("medalAwardType":"AWARDED","possibleTrophiesEarned":12,"opponentsTrophiesEarned":-8})"},
        {"lure", newLureRecord(Json("perch"), Json("rod-1")),
         R"({"fishId":"perch","level":1,"instances":0,"selectedRodId":"rod-1"})"},
        {"cast result",
         newCastResult(Json("perch"), 1.25, 40, 12, 3, 4.5, newSonarRange(35, 45), Json(2), Json::array({"weight"}),
                       Json::array({"sonar_rarity"})),
         R"({"fishId":"perch","weight":1.25,"points":40,"coinsEarned":12,"starRating":3,"reelTime":4.5,)"
         R"("sonarPointRange":{"min":35,"max":45},"rodLevel":2,"boosts":["weight"],"rodPerksApplied":["sonar_rarity"]})"},
        {"cast result without sonar",
         newCastResult(Json("perch"), 1.25, 40, 0, 1, 4.5, Json(), Json(1), Json::array(), Json::array()),
         R"({"fishId":"perch","weight":1.25,"points":40,"coinsEarned":0,"starRating":1,"reelTime":4.5,)"
         R"("rodLevel":1,"boosts":[],"rodPerksApplied":[]})"},
        {"announced cast results", newAnnouncedCastResults(Json::array({Json{{"fishId", "perch"}}})),
         R"({"value":[{"fishId":"perch"}]})"},
        {"grant", newGrant(7, "2026-01-01T00:00:00Z", "levelUp", reward, "LevelUpGrant"),
         R"({"grantId":7,"grantTime":"2026-01-01T00:00:00Z","reason":"levelUp","rewardItem":{"virtual":50},)"
         R"("type":"LevelUpGrant"})"},
        {"tournament reward", newTournamentRewardDefn(8, "daily-3", "http://x/a.png", 2, true),
         R"({"id":8,"tournamentId":"daily-3","imageURL":"http://x/a.png","place":2,"hasRewardsToClaim":true})"},
        {"adventure group reward", newAdventureGroupRewardDefn(Json(9), "spring", "spring-g", 1, 100, 5),
         R"({"id":9,"adventureId":"spring","adventureGroupId":"spring-g","place":1,"coins":100,"cash":5})"},
        {"lure school reward", newLureSchoolRewardDefn(Json(10), Json("tier-1"), Json(25)),
         R"({"id":10,"itemId":"tier-1","virtual":25})"},
        {"tournament entry", newTournamentEntry("daily-3", "daily", "daily-3.1"),
         R"({"id":"daily-3","category":"daily","cohort":{"id":"1","tier":0},"tournamentInstanceId":"daily-3.1",)"
         R"("rewardDefnId":0,"stages":{"0":{"roundsStarted":1,"roundsCompleted":0,"processed":false,)"
         R"("objectiveResults":{"fishStats":{}}}}})"},
        {"tournament catch", newTournamentCatch(40, 3, 1.25), R"({"points":40,"stars":3,"weight":1.25})"},
        {"kept round", newKeptRound("daily-3.1"), R"({"instanceId":"daily-3.1","score":0})"},
        {"tournament badge", newTournamentBadge("daily-3.1", 1, 120, "http://x/a.png", "2026-01-02T00:00:00Z", "daily"),
         R"({"tournamentInstanceId":"daily-3.1","rank":1,"score":120,"imageUrl":"http://x/a.png",)"
         R"("dateAwarded":"2026-01-02T00:00:00Z","category":"daily"})"},
        {"adventure entry",
         newAdventureEntry(Json::array({newAdventureGoal()}), "2026-01-01T00:00:00Z", "2026-01-08T00:00:00Z",
                           "spring_1"),
         R"({"items":[{"progressAmount":0,"rewardClaimed":false,"activeState":"Active"}],"points":0,)"
         R"("startTime":"2026-01-01T00:00:00Z","expirationTime":"2026-01-08T00:00:00Z",)"
         R"("claimedRewardIndexes":[],"instanceId":"spring_1"})"},
        {"adventure group entry", newAdventureGroupEntry(Json("spring-g")),
         R"({"adventureGroupId":"spring-g","highestLeaderboardRankReached":0})"},
        {"adventure group", newAdventureGroup("2026-01-01T00:00:00Z"),
         R"({"start":"2026-01-01T00:00:00Z","scores":{}})"},
        {"mission group", newMissionGroup(Json::array({newMissionProgress()})),
         R"({"usePremiumRewards":false,"items":[{"progressAmount":0,"rewardClaimed":false,"usePremiumRewards":false}]})"},
        {"season entry", newSeasonEntry("season-1", Json::array({newSeasonStage(0)})),
         R"({"seasonId":"season-1","stages":[{"unlocked":false,"collectedStandardReward":false,)"
         R"("collectedPremiumReward":false,"stage":0}],"boughtSeasonPass":false})"},
        {"level", newLevelRecord(3, Json(400)), R"({"level":3,"xp":0,"xpRequired":400})"},
        {"level up", newLevelUp(3, reward), R"({"newLevel":3,"rewardedItem":{"virtual":50}})"},
        {"fish stats", newFishStats(2.5, 3, 40, 7.25, 4, Json::Array{Json(1)}),
         R"({"maxWeight":2.5,"maxStars":3,"maxPoints":40,"totalWeight":7.25,"totalCaught":4,"starRewardsClaimed":[1]})"},
        {"friend request", newFriendMessage("SentFriendRequestMessage", "u2", "2026-01-01T00:00:00Z"),
         R"({"type":"SentFriendRequestMessage","userId":"u2","timestamp":"2026-01-01T00:00:00Z"})"},
        {"gift day", newGiftDay("2026-01-01"), R"({"day":"2026-01-01","accepted":0,"sent":0})"},
        {"friend", newFriend("facebook", "2026-01-01T00:00:00Z"),
         R"({"source":"facebook","networkUserIds":{},"createTime":"2026-01-01T00:00:00Z"})"},
        {"network link", newNetworkLink("facebook", "fb-1", "u1"),
         R"({"networkId":"facebook","networkUserId":"fb-1","userId":"u1"})"},
        {"tournament schedule", newTournamentSchedule(), R"({"starts":{},"cuts":{}})"},
        {"player identity", newPlayerIdentity("u1234567890", "Angler0042", "2026-01-01T00:00:00Z", "u1234567"),
         R"({"id":"u1234567890","username":"Angler0042","dateJoined":"2026-01-01T00:00:00Z",)"
         R"("referrals":{"code":"u1234567"}})"},
        {"stored player", newStoredPlayer({{"id", "u1"}}, {{"loginTime", "2026-01-01T00:00:00Z"}}),
         R"({"user":{"id":"u1"},"notes":{"loginTime":"2026-01-01T00:00:00Z"}})"},
        {"login mark", newLoginMark("s1", Json("2026-01-01T00:00:00Z")),
         R"({"activeSessionId":"s1","lastLoggedIn":"2026-01-01T00:00:00Z"})"},
        {"first login mark", newLoginMark("s1", Json()), R"({"activeSessionId":"s1"})"},
        {"phone challenge", newPhoneChallenge("IN_PROGRESS", "+15550100", "ab12", "2026-01-01T00:10:00Z", 2),
         R"({"purpose":"IN_PROGRESS","number":"+15550100","codeDigest":"ab12","expireTime":"2026-01-01T00:10:00Z",)"
         R"("messages":2,"attempts":0})"},
        {"ads consent patch", adsConsentPatch(true), R"({"allow":true,"targetedAdsConsentCode":"None"})"},
        {"report day", newReportDay("2026-01-01"), R"({"day":"2026-01-01","made":0,"about":{}})"},
        {"report", newReport("u1", "u2", Json::array({"PLAYER_NAME"}), Json("rude"), Json(), "2026-01-01T00:00:00Z"),
         R"({"reporterId":"u1","flaggedUserId":"u2","reasons":["PLAYER_NAME"],"notes":"rude",)"
         R"("time":"2026-01-01T00:00:00Z"})"},
        {"rod", newRodRecord("rod_4", 1, "common", Json::array({"weight"}), Json("perch")),
         R"({"id":"rod_4","level":1,"rarity":"common","perksPerSlot":["weight"],"weightPerkFishId":"perch"})"},
        {"rod pack", newRodPack("lake", Json(2), Json(1)), R"({"locationId":"lake","level":2,"count":1})"},
        {"gift", newGift("u1", 20, "2026-01-01T00:00:00Z"),
         R"({"senderUserId":"u1","coins":20,"claimTime":"2026-01-01T00:00:00Z"})"},
        {"promo code claims", newPromoCodeClaims("SPRING", "2026-01-01T00:00:00Z", 1),
         R"({"codeId":"SPRING","lastClaimed":"2026-01-01T00:00:00Z","totalClaims":1})"},
        {"offer state", newOfferState("ACTIVE", "2026-01-01T00:00:00Z", "PT24H"),
         R"({"eligibilityState":"ACTIVE","timeBecameEligible":"2026-01-01T00:00:00Z",)"
         R"("storeStartTime":"2026-01-01T00:00:00Z","durationInStore":"PT24H"})"},
        {"bag", newBag("bag_5", "2000-01-01T00:00:00Z", 0, "bronze", true, "PT3H", Json(12)),
         R"({"id":"bag_5","openTime":"2000-01-01T00:00:00Z","locked":true,"slotIndex":0,"bagType":"bronze",)"
         R"("numInstances":1,"lures":true,"durationToOpen":"PT3H","speedupStartingCost":12})"},
        {"match", newMatch("match-1", "lake", "duel-match-1", false, true, true, false),
         R"({"id":"match-1","locationId":"lake","chatChannelId":"duel-match-1","phase":"selectFish","players":[],)"
         R"("options":{},"selections":{},"ready":[],"subscribers":[],"events":[],"nextChatId":1,"tutorial":false,)"
         R"("friendMatch":true,"allowTrophies":true,"zeroTrophiesToLose":false})"},
        {"match player", newMatchPlayer("u1", false, 4, Json{{"wins", 2}}, Json("Ann")),
         R"({"userId":"u1","bot":false,"level":4,"stats":{"wins":2},"name":"Ann"})"},
        {"match player stats", newMatchPlayerStats(2, 1, 30), R"({"wins":2,"losses":1,"trophies":30})"},
        {"reconnect task", newReconnectTaskData("u1"), R"({"userId":"u1"})"},
        {"select fish started", newSelectFishStartedEvent("2026-01-01T00:00:20Z", Json{{"u1", Json::array({"perch"})}}),
         R"({"expireTime":"2026-01-01T00:00:20Z","playerFishOptions":{"u1":["perch"]},"playerFishSelections":{}})"},
        {"select fish complete", newSelectFishCompleteEvent(Json{{"u1", "perch"}}, Json::array({"perch", "pike"})),
         R"({"playerFishSelections":{"u1":"perch"},"targetFishIds":["perch","pike"]})"},
        {"catch fish started", newCatchFishStartedEvent("2026-01-01T00:01:00Z"),
         R"({"expireTime":"2026-01-01T00:01:00Z","playerFishRecords":{}})"},
        {"player cast", newPlayerCastEvent("u1", Json("perch"), Json::array({"reel"})),
         R"({"userId":"u1","lureId":"perch","boosts":["reel"],"castIds":[]})"},
        {"kept fish", newKeptFishEvent("u1", Json{{"fishId", "perch"}}, 0, 40),
         R"({"userId":"u1","fishRecord":{"castResult":{"fishId":"perch"},"catchIndex":0,"totalPoints":40}})"},
        {"connection status", newConnectionStatusEvent("u1", true), R"({"userId":"u1","connected":true})"},
        {"away status", newAwayStatusEvent("u1", "2026-01-01T00:00:30Z"),
         R"({"userId":"u1","connected":false,"reconnectExpireTime":"2026-01-01T00:00:30Z"})"},
        {"match complete", newMatchCompleteEvent(Json::array({newMatchResult("u1", "ACTIVE", 40)}), "TIME_EXPIRED"),
         R"({"results":[{"userId":"u1","matchStatus":"ACTIVE","score":40}],"finalStatus":"TIME_EXPIRED"})"},
        {"away player", newAwayPlayer("2026-01-01T00:00:30Z", 12), R"({"until":"2026-01-01T00:00:30Z","task":12})"},
        {"duel wait", newDuelWait(Json(3), Json::array({"lake"}), Json::object()),
         R"({"requestId":3,"locationIds":["lake"],"wishes":{}})"},
        {"rematch wait", newRematchWait(Json(3), Json("match-1")), R"({"requestId":3,"rematchOf":"match-1"})"},
        {"lobby wait", newLobbyWait(Json(3), Json("lobby-1"), Json::array({"lake"})),
         R"({"requestId":3,"lobbyId":"lobby-1","locationIds":["lake"]})"},
        {"friend lobby", newFriendLobby("lobby-1", "u1", "2026-01-01T00:00:00Z", "u2"),
         R"({"type":"FriendMatchLobby","id":"lobby-1","creatorUserId":"u1","createTime":"2026-01-01T00:00:00Z",)"
         R"("friendUserId":"u2","matchConfigId":"","matchId":"","locked":false,"matchTokens":{},"gameStates":{},)"
         R"("rejectedUserIds":[]})"},
        {"free bag", newFreeBag("2000-01-01T00:00:00Z", "PT4H"),
         R"({"id":"free","openTime":"2000-01-01T00:00:00Z","locked":false,"slotIndex":-1,"bagType":"free",)"
         R"("numInstances":1,"lures":true,"durationToOpen":"PT4H"})"},
        {"reward track", newRewardTrack(Json("track-a"), "2026-01-01T00:00:00Z", "P1D"),
         R"({"id":"track-a","startTime":"2026-01-01T00:00:00Z","nextToClaimIndex":0,"duration":"P1D"})"},
        {"wheel reward", newWheelRewardDefn(Json::array({2, 0}), Json::array({reward, reward}), Json(11)),
         R"({"slotIndexes":[2,0],"rewardItems":[{"virtual":50},{"virtual":50}],"id":11})"},
        {"season told", newSeasonTold(Json("s1"), "season-1", "daily-1;weekly-2;", "http://x"),
         R"({"session":"s1","season":"season-1","missions":"daily-1;weekly-2;","origin":"http://x"})"},
        {"friend data", newFriendData(),
         R"({"friends":{},"messages":[],"blockedIds":[],"removedNetworkFriendIds":{}})"},
        {"number guard window", newGuardWindow("2026-01-01T00:00:00Z"),
         R"({"since":"2026-01-01T00:00:00Z","count":0})"},
        {"price", newPrice(Json(120), "Premium"), R"({"price":120,"currency":"Premium"})"},
        {"bot turn", newBotTurnData("bot:1f", "duelRematch"), R"({"bot":"bot:1f","role":"duelRematch"})"},
    };
    // A mismatch does not end the loop, so one run lists every record whose stored form has
    // changed. When a row fails, players already stored still hold the old text, so editing the
    // expected text alone does not make the change harmless to them.
    for (const auto& each : cases) EXPECT_EQ(each.made.dump(), each.stored) << each.name;
}

// A member read on a changing record and missing is added as null, which is not written but holds its place: a later
// write lands there, ahead of members added in between, so that the stored order is the one the rules always wrote.
TEST(RecordsTest, AMemberReadOnAChangingRecordHoldsItsPlaceForALaterWrite) {
    // Starts without "virtual", the member that coins() stands for, so that the first read finds
    // it missing.
    Json wallet{{"premium", 3}};
    // The view refers to the wallet and copies nothing: what is written through it below shows in
    // wallet.dump(). Being const itself does not stop it from writing; what counts is that the
    // wallet is not const. The wallet must outlive it.
    const Wallet view(wallet);
    // The missing amount reads as null, for which integerOr gives the 0 passed to it. The same
    // call has by now put a null "virtual" behind "premium".
    EXPECT_EQ(view.coins().integerOr(0), 0);
    // The text alone does not show the new place, since dump() leaves null members out. A record
    // that was only read is therefore stored as before.
    EXPECT_EQ(wallet.dump(), R"({"premium":3})");
    // Added after the read, so it goes behind the null "virtual", third in the record though
    // second in its text.
    wallet["spent"] = 1;
    // coins() gives a reference into the record, so the assignment fills the null that is already
    // there and adds no member.
    view.coins() = 10;
    // "virtual" comes before "spent" though it was written after it. Had the read added nothing,
    // the text would end as the one at the close of this test does. A read removed from a rule, or
    // moved, can therefore change the stored order.
    EXPECT_EQ(wallet.dump(), R"({"premium":3,"virtual":10,"spent":1})");

    // Read over a const record, nothing is added, and the write goes last.
    Json fixed{{"premium", 3}};
    // as_const picks the view over a const record, which has no way to add a member and answers
    // null for a missing one. Without it this read would hold a place, just as above.
    EXPECT_TRUE(Wallet(std::as_const(fixed)).coins().isNull());
    // The same step as in the first half, but here it takes the second place, as no null stands
    // before it.
    fixed["spent"] = 1;
    // A view over the record as it can be changed. Only now is "virtual" added, at the end, and
    // set to 10 at once.
    Wallet(fixed).coins() = 10;
    // The same members and amounts as in the first half, and equal to it as values, but in another
    // order. Only the text tells the two apart.
    EXPECT_EQ(fixed.dump(), R"({"premium":3,"spent":1,"virtual":10})");
}

} // namespace
} // namespace tidelark::server
