/*
 * Drives the user service and its neighbours with the test in the server's place. A test starts a
 * call, answers the command it sent, and then checks the player's record and the events. An answer
 * can carry a sideband, a set of changes that is merged into the record just like an unasked
 * delta. Most of the rules checked concern what such changes may touch and when a command is not
 * sent at all.
 */
#include "services/player/client_settings.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/store.h"
#include "services/player/user_game_state.h"
#include "services/player/user_summary.h"
#include "services/player/watch_and_earn/watch_and_earn_service.h"
#include "services/player/watch_and_earn/watch_and_earn_user_data.h"
#include "tests/services/player_session.h"

namespace tidelark {

namespace {

using UserServiceTest = PlayerSession;

TEST_F(UserServiceTest, OneLoginServesEveryCallerAndIsAnnouncedOnlyOnceFinal) {
    // The first caller's code is the one that gets sent. The second call joins the login under way
    // and sends no command.
    const auto login = userService->loginUser("friend-code");
    EXPECT_EQ(userService->loginUser(""), login);
    ASSERT_EQ(openCommands().size(), 1u);
    const Json params = answer("UserLoginCommand", R"({"isNewUser": true, "isInH2HFtue": true,
        "accountVerificationStatus": "NOT_VERIFIED", "targetedAdsConsentCode": "Basic",
        "user": {"id": "me", "username": "old", "targetedAdsConsentState": {"allow": true},
                 "experiment": {"cohorts": {"movingSweetSpot_1": {"cohortId": "on"}}}}})");
    EXPECT_EQ(params["referralCode"], "friend-code");

    const auto player = await(login).user;
    // The name in the social profile replaces the one the server holds.
    EXPECT_EQ(player->username, "Marlin");
    // The first two flags stand beside the user in the answer and are copied into it. The third
    // comes from the experiment cohort inside it.
    EXPECT_TRUE(player->isNewUser && player->isH2hFtue && player->isMovingSweetSpotEnabled);
    EXPECT_EQ(player->targetedAdsConsentState->targetedAdsConsentCode, TargetedAdsConsentCode::Basic);
    EXPECT_EQ(surroundings->verification, AccountVerificationCode::NOT_VERIFIED);
    // The finished login is still handed out, so a late caller does not log in again.
    EXPECT_EQ(userService->loginUser(""), login);

    const auto early = record<UserLoginEvent>();
    // A successful answer announces nothing yet; that waits for finalizeLogin.
    EXPECT_TRUE(early->empty());
    userService->finalizeLogin();
    // This listener subscribes late and gets the event as a replay, while the early one must not
    // receive it twice.
    EXPECT_EQ(record<UserLoginEvent>()->size(), 1u);
    EXPECT_EQ(early->size(), 1u);
    EXPECT_TRUE(record<TargetAdsConsentStateUpdatedEvent>()->at(0).targetedAdsAllowed);
}

TEST_F(UserServiceTest, AFailedLoginLogsOutUnlessItsErrorIsAlreadyShown) {
    surroundings->profile.name = "";
    const auto nameless = userService->loginUser("");
    // The command goes out before the missing name is noticed, and an empty referral code is left
    // out of it.
    EXPECT_FALSE(answer("UserLoginCommand", R"({"user": {"id": "me"}})").contains("referralCode"));
    EXPECT_EQ(nameless.error().message(), "Social user info not found");

    surroundings->profileError = RequestException(RequestErrorCode::SESSION_EXPIRED);
    EXPECT_TRUE(userService->loginUser("").error().is<RequestException>());
    // Counts the nameless login above as well as the expired session.
    EXPECT_EQ(surroundings->logouts, 2);
    EXPECT_FALSE(userService->isHandlingLoginFailure());

    surroundings->profileError = RequestException(RequestErrorCode::MAINTENANCE_MODE);
    EXPECT_TRUE(userService->loginUser("").isRejected());
    // Still 2: maintenance does not log the player out, and the service reports that the failure
    // is being handled.
    EXPECT_EQ(surroundings->logouts, 2);
    EXPECT_TRUE(userService->isHandlingLoginFailure());
}

TEST_F(UserServiceTest, TheWalletIsPatchedInPlaceAndLevelUpsQueue) {
    logIn();
    // Holds on to the wallet object itself, to show below that a delta changes this object and
    // does not replace it.
    const auto wallet = user()->wallet;
    const auto events = record<WalletUpdatedEvent>();
    applyDelta(R"({"wallet": {"virtual": 10}, "userLevel": {"level": 2}, "levelUpRewards": [{"newLevel": 2}],
                   "storeItemsPurchased": {"pack": 1}, "dailyLuresPurchased": {"rare": 2}})");
    // Brings no wallet, so it must not add a wallet event. Its reward joins the queue behind the
    // first.
    applyDelta(R"({"levelUpRewards": [{"newLevel": 3}]})");

    // One event is the replay on subscribing, the other comes from the first delta.
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ(events->at(0).prevWallet, wallet);
    EXPECT_EQ(events->at(1).wallet, wallet);
    // The previous wallet has to be a copy taken before the patch, or it would show the new 10
    // here.
    EXPECT_EQ(events->at(1).prevWallet->virtualCoins, 100);
    EXPECT_EQ(userService->getCurrency(CurrencyType::Virtual), 10);
    EXPECT_EQ(userService->getCurrency(CurrencyType::Premium), 0);
    EXPECT_EQ(user()->level->level, 2);
    EXPECT_EQ(user()->levelUpRewards.at(1)->newLevel, 3);
    EXPECT_EQ(user()->store->itemsPurchased["pack"] + user()->store->dailyLuresPurchased[RarityType::rare], 3);
}

TEST_F(UserServiceTest, MissingMembersChangeNothing) {
    // Arrives before there is a player, and must be ignored without a failure.
    applyDelta(R"({"wallet": {"virtual": 1}, "updatedFtueStages": ["a"], "inventoryBoosts": {}})");
    // With the store null, the purchase in the last delta below has nowhere to go.
    logIn(R"({"store": null, "fish": {"castResults": [{"fishId": "fish_1_2"}]}})");
    const Json before = toJson(user());
    for (const char* delta :
         {"null", "{}", R"({"wallet": null, "castResults": null})", R"({"storeItemsPurchased": {"a": 1}})"})
        applyDelta(delta);
    // A null member counts as absent and does not clear anything, so the cast result survives.
    EXPECT_EQ(toJson(user()), before);
    EXPECT_TRUE(failures.empty());
}

TEST_F(UserServiceTest, SummariesAreBatchedAndADeltaDropsOnlyOnesOwn) {
    logIn();
    userService->getUserSummary("me").done();
    const auto other = userService->getUserSummary("you");
    // Lets the batching delay pass, so that both requests leave in one command.
    runSeconds(0.3);
    const Json params =
        answer("UserSummaryCommand", R"({"userSummaries": {"me": {}, "you": {"h2hGamePlayed": 10, "h2hGamesWon": 4,
        "tournamentStats": {"recentBadges": {"daily": [{"score": 5}, {"score": 9}, {"score": 9}], "hourly": []}}}}})");
    EXPECT_EQ(params["userIds"].toString(), R"(["me","you"])");
    EXPECT_EQ(await(other)->h2hGamesLost(), 6);
    const auto& badges = other.result()->tournamentStats->recentBadges.at(CategoryType::daily);
    // The best score is 9, and of two equal badges the earlier one is on top.
    EXPECT_TRUE(!badges[0]->topBadge && badges[1]->topBadge && !badges[2]->topBadge);
    // The badges carry no category in the JSON; it comes from the key they are listed under.
    EXPECT_EQ(badges[2]->category, CategoryType::daily);

    // Even an empty delta makes the player's own summary out of date. It has to be requested
    // again, while the other player's stays cached.
    applyDelta("{}");
    EXPECT_TRUE(userService->getUserSummary("you").isResolved());
    EXPECT_TRUE(userService->getUserSummary("me").isPending());
}

TEST_F(UserServiceTest, GameStatesComeOverHttp) {
    testPlatform.http.answer("/api/user/gameStates", 200,
                             R"({"result": {"userGameStates": [{"userId": "me", "coins": 7}]}})");
    EXPECT_EQ(await(userService->getUserGameStates({})).at(0)->coins, 7);
}

TEST_F(UserServiceTest, TheMedalsPerkDividesUnlessItIsAboutZero) {
    logIn(R"({"mysteryBox": {"seasonPassMedalsPerkMultToUse": 0.005}})");
    // Dividing 10 by 0.005 would ask for 2000 medals. A multiplier this close to zero counts as no
    // perk.
    EXPECT_EQ(userService->getMedalsRequired(), 10);
    user()->mysteryBoxUserData->seasonPassMedalsPerkMultToUse = 1.5f;
    // 10 / 1.5 is 6.67, and the fraction is dropped. The perk is read at each call, so the changed
    // record counts at once.
    EXPECT_EQ(userService->getMedalsRequired(), 6);
}

TEST_F(UserServiceTest, ATutorialStageIsSentOnceUnlessItsGrantIsWanted) {
    logIn(R"({"ftueStages": ["first"]})");
    const auto marked = ftueService->updateStage("second");
    // The sideband in this answer puts the stage on the player's record, which is what stops it
    // from being sent again.
    EXPECT_EQ(answer("UpdateFtueStageCommand", R"({"response": {"stage": "second"}})",
                     R"({"updatedFtueStages": ["second"]})")["stage"],
              "second");
    EXPECT_TRUE(await(marked));
    // Both results are there without an answer from the server, since both stages are already on
    // the record.
    EXPECT_FALSE(ftueService->updateStage("first").result() || ftueService->updateStage("second").result());

    // The stage is already on the record, but the command is sent all the same, because the grant
    // comes with its answer.
    const auto grant = ftueService->updateStageAndGetGrant("first");
    answer("UpdateFtueStageCommand", R"({"response": {"rewardedItem": {"virtual": 50}}})");
    EXPECT_EQ(await(grant)->virtualCoins, 50);
}

TEST_F(UserServiceTest, WatchAndEarnKeepsCooldownsAndClaims) {
    const auto videos = add<WatchAndEarnServiceApi, WatchAndEarnService>();
    // With no game data loaded, the default of eight hours applies.
    EXPECT_EQ(videos->getTimeoutForPlacement("coins"), 28800);
    // Of two entries for one placement the later wins. Its 120 seconds also have to hold after the
    // next load, which does not repeat this change.
    loadGameData(
        R"({"wtoePlacements": [{"placement": "coins", "cooldownTimeInSeconds": 60}, {"placement": "coins", "cooldownTimeInSeconds": 120}]})");
    loadGameData();
    EXPECT_EQ(videos->getTimeoutForPlacement("coins"), 120);

    logIn();
    const auto events = record<WatchAndEarnDataUpdatedEvent>();
    // A default Instant is the start of the Unix epoch, as the command's parameter shows below.
    const auto claim = videos->claimWatchAndEarnReward("coins", Instant());
    const Json params =
        answer("ClaimWatchAndEarnRewardCommand", R"({"response": {"rewardedItem": {"premium": 2}}})",
               R"({"watchAndEarnUserData": {"nextAvailableTimes": {"coins": "2030-01-01T00:00:00Z"}}})");
    EXPECT_EQ(params["userStartedAdTime"], "1970-01-01T00:00:00Z");
    EXPECT_EQ(await(claim)->premium, 2);
    EXPECT_TRUE(user()->watchAndEarnUserData->nextAvailableTimes.contains("coins"));
    // The replay on subscribing and the update that came with the claim.
    EXPECT_EQ(events->size(), 2u);
}

} // namespace

} // namespace tidelark
