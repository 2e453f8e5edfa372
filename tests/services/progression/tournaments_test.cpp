/*
 * Checks how tournaments and leaderboards behave against a scripted connection. A test pushes a
 * schedule or applies a change to the user, calls a service, and then plays the server by
 * answering the command that was sent. A promise that is settled without such an answer shows that
 * the service used what it already had, which is how the caches are tested. The clock stands
 * still, so stages begin and end only when a test sets the time.
 */
#include "connection/config/ostrel_service.h"
#include "services/player/client_settings.h"
#include "tests/services/progression/progression_session.h"

namespace tidelark {

namespace {

// Supplies the schedule push and a way to compare tournament lists by id alone.
class Tournaments : public ProgressionSession {
protected:
    // Takes the complete JSON array, since a push replaces the whole schedule: "[]" leaves no
    // tournament. The doubled braces are format escapes and come out as single ones.
    void schedule(std::string_view list) {
        pushOn("tournament", "TournamentScheduleUpdatedMessage",
               fmt::format(R"({{"scheduledTournaments": {}}})", list));
    }

    static std::vector<std::string> ids(const TournamentInfos& list) {
        std::vector<std::string> found;
        for (const auto& tournament : list) found.push_back(tournament->id);
        return found;
    }
};

using Ids = std::vector<std::string>;

// At the fixture's noon on 10 March the first stage has been over for twelve hours and the second
// has twelve hours left.
constexpr auto TWO_STAGES =
    R"([{"id": "cup", "userEligible": true, "config": {"categoryConfig": {"category": "daily"}, "stages": [
    {"startTime": "2030-03-09T00:00:00Z", "endTime": "2030-03-10T00:00:00Z"},
    {"startTime": "2030-03-10T00:00:00Z", "endTime": "2030-03-11T00:00:00Z"}]}}])";

// The player is cut at stage 0, the one that has ended. The instance id differs from the
// tournament id so that a test can tell which of them is sent.
constexpr auto CUT_AT_FIRST_STAGE = R"({"tournamentUserData": {"activeEntries": {"cup": {
    "id": "cup", "tournamentInstanceId": "cup-7", "eliminatedStageIndex": 0,
    "stages": {"0": {"roundsStarted": 3, "roundsCompleted": 2, "processed": true}}}}}})";

TEST_F(Tournaments, TheScheduleShowsWhatThePlayerCanReach) {
    logIn(R"({"clientSettings": {"hiddenTournamentIds": ["open", "gone"]}})");
    while (!openCommands().empty()) answer("UpdateClientSettingsCommand"); // The login's own saves.
    const auto events = record<TournamentScheduleUpdatedEvent>();
    // No schedule has come yet, which is told apart from a schedule in which nothing is unlocked.
    EXPECT_FALSE(tournaments->getTournamentsUnlockedBy("open"));

    // "open" is eligible, while "bare" is neither eligible nor marked for display. "next" and
    // "orphan" are both marked, but only "next" depends on a tournament in this schedule, so
    // "orphan" could never be reached and stays hidden.
    schedule(R"([
      {"id": "open", "userEligible": true, "config": {"categoryConfig": {}}},
      {"id": "bare", "config": {}},
      {"id": "next", "config": {"metadata": {"displayWhenIneligible": true},
                                "entryRequirements": [{"tournamentIds": ["open"], "type": "TournamentFinishesRule"}]}},
      {"id": "orphan", "config": {"metadata": {"displayWhenIneligible": true},
                                  "entryRequirements": [{"tournamentIds": ["gone"], "type": "TournamentFinishesRule"}]}}])");
    EXPECT_EQ(ids(events->back().scheduledTournaments), (Ids{"open", "next"}));
    EXPECT_EQ(ids(*tournaments->getTournamentsUnlockedBy("open")), Ids{"next"});
    // The answer has three states. "open" names no entry requirements and gives no value, whereas
    // "orphan" has one that is not met and gives a definite false.
    EXPECT_EQ(tournaments->isQualifiedForTournament("open"), std::nullopt);
    EXPECT_EQ(tournaments->isQualifiedForTournament("orphan"), false);
    // The schedule brought this config, so it is there without a command to answer.
    const auto config = await(tournaments->getTournamentConfig("open"));
    // The category config points back to the config that holds it, and that link has to be set
    // after reading, as the JSON does not contain it.
    EXPECT_TRUE(config->categoryConfig->tournamentConfig == config);
    EXPECT_TRUE(config->isDaisyChained());
    // The new schedule prunes the hidden ids: "gone" is not in it and is dropped, "open" is kept,
    // and the shorter list is saved.
    const auto saved = answer("UpdateClientSettingsCommand").toString();
    EXPECT_TRUE(saved.find("open") != saved.npos && saved.find("gone") == saved.npos) << saved;

    schedule("[]");
    EXPECT_TRUE(events->back().scheduledTournaments.empty());
    // An empty schedule prunes nothing, or a moment without tournaments would make the player's
    // choice to hide "open" disappear.
    EXPECT_EQ(user()->clientSettings->hiddenTournamentIds, OrderedSet<std::string>{"open"});
}

TEST_F(Tournaments, AFetchedTournamentJoinsTheScheduleAndAnUnknownOneChangesNothing) {
    logIn();
    schedule(R"([{"id": "a", "userEligible": true}])");
    // "a" is scheduled without a config, so the server has to be asked. Its reply holds no
    // tournament, which rejects the promise but must leave the scheduled "a" in place.
    const auto unknown = watched(tournaments->getTournamentConfig("a"));
    expectCommand("GetTournamentInfoCommand", R"({"tournamentId": "a"})");
    EXPECT_TRUE(unknown.isRejected());
    EXPECT_TRUE(tournaments->doesTournamentExist("a"));

    const auto fetched = tournaments->getTournamentConfig("b");
    answer("GetTournamentInfoCommand", R"({"tournamentInfo": {"id": "b", "userEligible": true, "config": {}}})");
    EXPECT_EQ(fetched.result()->id, "b");
    EXPECT_TRUE(tournaments->doesTournamentExist("b"));
}

TEST_F(Tournaments, TheTwoLatestRewardTablesAreKeptByHash) {
    logIn();
    const auto fetchesTable = [this](const std::string& hash) {
        // The pushed config carries only the hash and no rewards, so rewards in the result must
        // come from the cache or from the server.
        schedule(
            fmt::format(R"([{{"id": "t", "config": {{"rewardTableHash": "{}", "categoryConfig": {{}}}}}}])", hash));
        const auto config = tournaments->getTournamentRewardsAndUpdateConfigIfNeeded("t");
        // A kept table settles the promise at once. Only a pending one has sent a command, and
        // answering without a command would have nothing to answer.
        const bool fetches = config.isPending();
        if (fetches)
            answer("GetTournamentRewardsCommand",
                   R"({"tournamentConfig": {"rewardTableHash": ")" + hash +
                       R"(", "categoryConfig": {"rewardPreview": {"rewards": [{"maxRank": 1}]}}}})");
        EXPECT_TRUE(config.result()->hasRewardsDefined());
        return fetches;
    };
    // After a and b both tables are kept, so the second a needs no fetch. Then c pushes out a, the
    // oldest, although a was used last: the order is that of arrival, not of use. Hence the a
    // after c is fetched again.
    const std::pair<const char*, bool> steps[] = {{"a", true}, {"b", true}, {"a", false}, {"c", true},
                                                  {"a", true}, {"", true},  {"", true}};
    for (const auto& [hash, fetches] : steps) EXPECT_EQ(fetchesTable(hash), fetches) << hash;

    schedule(R"([{"id": "t", "config": {"categoryConfig": {}}}])");
    const auto failed = watched(tournaments->getTournamentRewardsAndUpdateConfigIfNeeded("t"));
    spoilAnswer("GetTournamentRewardsCommand");
    EXPECT_TRUE(failed.isRejected());
}

TEST_F(Tournaments, APlayerWhoMissedTheCutMayBuyBackWhileTheStageRuns) {
    logIn();
    schedule(TWO_STAGES);
    // The unfiltered lookup is needed because the player has no entry yet and may not view the
    // cup.
    const auto cup = tournaments->getTournamentFromUnfilteredSchedule("cup");
    EXPECT_FALSE(cup->isActive());
    EXPECT_FALSE(cup->canUserViewTournament());

    // The cup fetched above is not fetched again. It must answer differently once the entry
    // exists, so it may not keep its first answer.
    applyDelta(CUT_AT_FIRST_STAGE);
    const auto entry = tournaments->getUserTournamentEntry("cup");
    EXPECT_TRUE(cup->canUserViewTournament());
    // Completion of one stage and of the whole are separate: stage 0 ended at midnight, but the
    // cup runs until its last stage ends.
    EXPECT_TRUE(cup->isCompleted(0));
    EXPECT_FALSE(cup->isCompleted());
    EXPECT_EQ(ids(tournaments->getActivePlayableTournaments()), Ids{"cup"});
    EXPECT_EQ(ids(tournaments->getPlayableUserTournaments(user())), Ids{"cup"});
    EXPECT_EQ(entry->getStageReplays(0), 2);
    EXPECT_EQ(entry->getStagesCompleted(), 1);
    EXPECT_TRUE(entry->hasMissedCut(0));
    // An entry that was never cut must not look as if it were cut at stage 0, which a plain zero
    // default would do.
    EXPECT_FALSE(TournamentUserData::TournamentEntry().hasMissedCut(0));
    // The cut was at stage 0, but that stage is over. Buying back is possible into stage 1, which
    // is running, and ends one second after its end time below.
    EXPECT_FALSE(entry->canBuyBackIntoStage(0, *cup->config));
    EXPECT_TRUE(entry->canBuyBackIntoStage(1, *cup->config));
    setTime("2030-03-11T00:00:01Z");
    EXPECT_FALSE(entry->canBuyBackIntoStage(1, *cup->config));
}

TEST_F(Tournaments, StageLeaderboardsAreCachedAndLatestEntriesAreBatched) {
    logIn();
    // Without an entry there is no instance id to ask for, so the call fails at once and sends
    // nothing.
    EXPECT_EQ(tournaments->getTournamentLeaderboard("cup", 0).error().message(), "User not entered in tournament");
    applyDelta(CUT_AT_FIRST_STAGE);

    tournaments->getTournamentLeaderboard("cup", 0).done();
    // The id sent is the entry's instance, "cup-7", not the tournament's "cup".
    expectCommand("GetTournamentLeaderboardCommand", R"({"tournamentInstanceId": "cup-7", "stageIndex": 0})",
                  R"({"leaderboard": {"entries": [{"userId": "me", "score": 40}]}})");
    // No answer is given for this call, so the result can only be the cached one. After the
    // invalidation below, the same call sends a command again.
    EXPECT_EQ(tournaments->getTournamentLeaderboard("cup", 0).result()->entries.at(0)->getOverallScore(), 40);
    tournaments->invalidateAllActiveUserTournamentLeaderboardCaches();
    const auto reloaded = watched(tournaments->getTournamentLeaderboard("cup", 0));
    spoilAnswer("GetTournamentLeaderboardCommand");
    EXPECT_TRUE(reloaded.isRejected());

    // Neither call sends anything by itself. The requests gather over some frames and leave as one
    // command with both ids.
    const auto known = tournaments->getTournamentEntry("x"), unknown = tournaments->getTournamentEntry("y");
    runFrames(20);
    expectCommand("GetLatestTournamentEntriesCommand", R"({"tournamentInstanceIds": ["x", "y"]})",
                  R"({"tournamentEntries": {"x": {"rank": 3}}})");
    EXPECT_EQ(known.result()->rank, 3);
    // An id missing from the reply resolves to null, so one unknown entry does not spoil the
    // others in its batch.
    EXPECT_FALSE(unknown.result());

    const auto refused = watched(tournaments->getTournamentEntry("z"));
    runFrames(20);
    answer("GetLatestTournamentEntriesCommand", R"({"exception": {"errorCode": "BUSY"}})");
    EXPECT_TRUE(refused.error().is<ServiceApiException>());
}

TEST_F(Tournaments, FinishedEntriesFindTheirPendingGrants) {
    logIn(R"({
      "tournament": {"realMoneyTokens": [0.99], "completedSubset": {"daily": {
        "recent": [{"id": "claimed", "rewardDefnId": 4}, {"id": "won", "rewardDefnId": 5}], "top": [{"id": "old"}]}}},
      "rewards": {"rewardsToClaim": [
        {"grantId": 1, "reason": "tournamentComplete", "tournamentRewardDefn": {"id": 5}, "type": "TournamentRewardGrant"},
        {"grantId": 2, "reason": "tournamentStageComplete", "tournamentId": "a", "type": "TournamentStageRewardGrant"},
        {"grantId": 3, "reason": "tournamentStageComplete", "tournamentId": "b", "type": "TournamentStageRewardGrant"}]}})");
    // "claimed" comes first but no grant is waiting for its reward 4. "won" has reward 5, which
    // grant 1 still holds, so it is the one to show.
    EXPECT_EQ(tournaments->getNextTournamentStandingsToDisplay()->tournamentId, "won");
    // "old" is listed only under "top", which this lookup does not search.
    EXPECT_FALSE(tournaments->getUserTournamentEntry("old"));
    EXPECT_FALSE(tournaments->getPendingRewardGrant(5, true));
    // Two stage grants are waiting, and the later one in the list is given.
    EXPECT_EQ(tournaments->getPendingStageRewardGrant()->grantId, 3);
    EXPECT_EQ(tournaments->getPendingStageRewardGrantIds(""), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(tournaments->getPendingStageRewardGrantIds("a"), std::vector<std::int64_t>{2});
    // No match gives no value, not an empty list.
    EXPECT_FALSE(tournaments->getPendingStageRewardGrantIds("c"));
    // As a float 0.99 is not equal to the double 0.99, so an exact comparison of doubles would
    // miss the token. The same price in Premium is not covered by it.
    EXPECT_TRUE(tournaments->isRoundFreeForUser({0.99f, CurrencyType(0)}));
    EXPECT_FALSE(tournaments->isRoundFreeForUser({0.99f, CurrencyType::Premium}));
}

TEST(TournamentImage, TheSuffixGoesBeforeTheFinalExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://a.example/logo.png", "https://a.example/logo_wide.png"},
        {"https://a.example/x.png/logo.png", "https://a.example/x.png/logo_wide.png"},
        {"https://a.example/logo", "https://a.example/logo_wide"},
        {"logo.png?v=1.2", "logo_wide.png?v=1.2"},
        {"", ""}};
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(TournamentServiceApi::getTournamentImage(url, "wide"), expected);
}

TEST_F(Tournaments, GeneralLeaderboardsReadTheirOwnRows) {
    const FishPointsLeaderboardDefinition pike("pike");
    const auto top = leaderboards->getTopLeaderboardEntries(pike);
    expectCommand("GetLeaderboardEntriesRangeCommand",
                  R"({"leaderboardId": "FISH_POINTS-pike", "minRank": 1, "maxRank": 100})",
                  R"({"entries": [{"rank": 1, "userId": "a", "rowData": {"points": 9, "caughtTime": 5}},
                        {"rank": 2, "userId": "b", "rowData": {"points": 9, "caughtTime": 6}}]})");
    // Both rows have 9 points, so the earlier catch decides, and time 5 goes before 6.
    EXPECT_TRUE(pike.getDescendingComparer()(top.result().at(0)->rowData, top.result().at(1)->rowData));

    const auto own = leaderboards->getUserLeaderboardEntry(StarLeaderboardDefinition());
    expectCommand("GetUserLeaderboardEntryCommand", R"({"leaderboardId": "STAR"})",
                  R"({"record": {"entry": {"rowData": {"stars": 12}}}})");
    EXPECT_EQ(own.result()->rowData.stars, 12);

    const auto local = watched(leaderboards->getLocalLeaderboardEntries(TrophyLeaderboardDefinition()));
    expectCommand("GetLocalLeaderboardEntriesCommand",
                  R"({"leaderboardId": "TROPHY", "numEntriesAbove": 50, "numEntriesBelow": 50})",
                  R"({"entries": [{"rowData": {"trophies": "many"}}]})");
    // "many" is no number. A row that cannot be read rejects the call and is not counted as zero.
    EXPECT_TRUE(local.error().is<JsonError>());
}

TEST_F(Tournaments, TheLiveConfigurationSwitchesOffAFriendsLeaderboard) {
    add<OstrelServiceApi, OstrelService>();
    // The value is a JSON list written inside a string, hence the escaped quotes, and it is parsed
    // a second time by its reader.
    pushOn("ostrel", "OstrelConfigUpdatedMessage",
           R"({"ostrelConfigs": {"friendLBsDisabledChannels": {"stringVal": "[\"menu\"]"}}})");
    // The result is there without any command being answered: a disabled channel gets an empty
    // list.
    EXPECT_TRUE(leaderboards->getFriendsLeaderboardEntries(StarLeaderboardDefinition(), "menu").result().empty());
}

} // namespace

} // namespace tidelark
