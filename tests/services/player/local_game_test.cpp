// The player's services against the real local server, which shares no record with them.
#include "services/player/client_settings.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user_summary.h"
#include "tests/services/local_game.h"
#include "tests/services/progression/progression_session.h"

namespace tidelark {

namespace {

// Steps shared by the fishing tests. Each step that acts awaits the service's answer before it
// returns, so a test can read the player's record or compare it with the server's straight
// afterwards.
class LocalFishing : public WithProgression<LocalGame> {
protected:
    Ref<CastResult> cast() {
        await(fishService->cast("location_1", {}, nullptr));
        // The result is taken from the player's record, where it stays until keepFish clears it.
        return user()->fishUserData->castResults.value().at(0);
    }

    // Asks for the list once, so a grant that one of these claims brings about may have to wait
    // for the next call.
    void claimGrants() {
        for (const auto& grant : rewards->getFilteredRewardsToClaim())
            await(rewards->claimRewardGrant(grant->grantId, grant->reason));
    }

    /// Trades in as many rods as the upgrade asks for.
    void upgradeRod(const std::string& rodId) {
        std::vector<std::string> tradeIns;
        for (const auto& rod : fishService->getEligibleUserRodsForTradeIn(user(), rodId)) tradeIns.push_back(rod->id);
        // Cuts the eligible rods down to the amount configured for the rod's present level. With
        // too few of them, resize would pad the list with empty ids instead, so a caller has to
        // provide enough spare rods first.
        tradeIns.resize(size_t(fishService->getUserRod(user(), rodId)->rodUpgradeConfig->amount));
        await(fishService->upgradeRod(user(), rodId, tradeIns));
        for (const auto& id : tradeIns) EXPECT_FALSE(fishService->getUserRod(user(), id));
    }

    int64_t coins() const { return user()->wallet->virtualCoins; }
};

// Comparing with an empty list, not a flag, makes a failure print the differences themselves.
void expectMirrored(const Json& held, const Json& mirrored, const std::string& path) {
    PlayerComparison comparison;
    comparison.findMissing(held, mirrored, path);
    EXPECT_EQ(comparison.differences, std::vector<std::string>());
}

TEST_F(LocalFishing, TheWholeGameDataIsRead) {
    logIn();
    const auto data = cachedGameData();
    EXPECT_EQ(fishService->getFishForLocation(fishService->getFishingLocationConfig(3)).size(), 10u);
    EXPECT_GT(data->medalsRequired(), 0);
    EXPECT_GT(data->minReelCompletePercent(), 0);
    EXPECT_GT(data->minNumberOfCaughtFishRequiredToShowRateUsModal(), 0);
    EXPECT_FALSE(data->chatAntiSpamSettings().empty());
    // The emojis have to be readable; what they are is not checked.
    EXPECT_NO_THROW(data->inGameChatEmojis());

    // Fetches the same data as raw JSON, past the client's types, so that something lost in
    // reading it can show up as a difference below.
    const Json sent = await(
        getService<RequestServiceApi>()->sendRequest(ServiceRequest<Json>("/api/gameData/updated", Json::object())));
    expectMirrored(sent["gameData"], toJson(data), "gameData");
}

// The guest earns everything that is spent here: only the first bite is arranged.
TEST_F(LocalFishing, ANewGuestEqualsTheServersAfterEveryStepAndAfterARestart) {
    logIn();
    EXPECT_TRUE(user()->isNewUser);
    expectInStep("login");

    await(fishService->selectLure(user(), "fish_1_2"));
    host->forceNextFish("fish_1_2", 3);
    // Kept in a variable because keepFish removes the result from the record, while the expected
    // points are still worked out from it.
    const auto hooked = cast();
    expectInStep("cast");
    await(fishService->lostFish(true));
    expectInStep("lose");
    await(fishService->reHook());
    expectInStep("hook again");
    // The 150 passed here is the figure that getAdjustedPoints gets below. This is the guest's
    // first catch, so its points are also the maximum.
    await(fishService->keepFish(false, 150));
    EXPECT_FALSE(user()->fishUserData->castResults);
    EXPECT_EQ(user()->fishCollection->getFishStat(1, "fish_1_2")->maxPoints,
              fishService->getAdjustedPoints(hooked, 150));
    expectInStep("keep");

    // Worked out before the upgrade changes the wallet. The same upgrade lifts the player to level
    // 2, so the expected balance is the old one less the cost, plus the coins of the level-up
    // reward.
    const int64_t coinsLeft = coins() - fishService->getLureUpgradeCoinCost("fish_1_2", 2);
    EXPECT_EQ(await(fishService->upgradeLure(user(), "fish_1_2", 2))->lureUpgradeConfig->level, 2);
    EXPECT_EQ(user()->level->level, 2);
    EXPECT_EQ(coins(), coinsLeft + user()->levelUpRewards.at(0)->rewardedItem->virtualCoins);
    EXPECT_EQ(await(userService->getUserSummary(user()->id))->userLevel, 2);
    expectInStep("upgrade a lure and level up");
    EXPECT_TRUE(await(ftueService->updateStage(FtueService::UPGRADE_AND_EQUIP_LURE_TUTORIAL_COMPLETE)));
    expectInStep("finish the tutorial");

    // Has to be looked up before the claim, while this star is still the next one available; its
    // amount and its star count are both used below.
    const auto star = fishService->getNextAvailableFishStarRewardItem(user(), "fish_1_2");
    const int64_t coinsWithStar = coins() + star->amount;
    await(fishService->claimFishStarReward("fish_1_2", star->stars));
    EXPECT_EQ(coins(), coinsWithStar);
    expectInStep("claim a star");

    EXPECT_GT(RewardService::getNumberOfRewarded(await(bags->openFreeBronzeMysteryBox(user()))), 0);
    expectInStep("open a bag");

    // The lure school keeps the wheel closed to a new player.
    host->setPlayerValue("prizeWheel.endTime", "2100-01-01T00:00:00Z");
    await(wheel->spin(1, 0));
    // The spin's own grant, with none left waiting by the steps before it.
    EXPECT_EQ(rewards->getFilteredRewardsToClaim().size(), 1u);
    expectInStep("spin");
    claimGrants();
    expectInStep("claim the spin");

    const auto rods = store->getItemDefn("store.rods.bronze");
    for (int catches = 0; float(coins()) < rods->firstPrice(); ++catches) {
        // Stops the test if the coins still fall short after 30 catches, so that poor earnings
        // cannot make the loop endless.
        ASSERT_LT(catches, 30);
        cast();
        await(fishService->keepFish(false, 100));
        claimGrants();
        expectInStep("save up");
    }
    await(store->purchaseItem(rods, CurrencyType::Virtual, rods->firstPrice(), "shop"));
    expectInStep("buy");

    const std::string rodId = fishService->getSelectedUserRod(user())->id;
    // Comes after the purchase because the upgrade needs spare rods to trade in.
    upgradeRod(rodId);
    EXPECT_EQ(fishService->getUserRod(user(), rodId)->level, 2);
    expectInStep("upgrade a rod");

    Json before = toJson(user());
    restart();
    logIn();
    EXPECT_FALSE(user()->isNewUser);
    // The label shows that the second login took the game data from the cache which the first run
    // left behind.
    EXPECT_TRUE(contains(surroundings->splits, "getGlobalGameData - loaded and using cached GlobalGameData"));
    expectInStep("restart");
    const Json after = toJson(user());
    // These two members belong to a single login and differ after the restart, so the new values
    // are copied over before the comparison.
    for (const char* ofThisLogin : {"activeSessionId", "lastLoggedIn"}) before.set(ofThisLogin, after[ofThisLogin]);
    expectMirrored(before, after, "the player before the restart");
}

TEST_F(LocalFishing, RodsAreTradedInRedrawnAndAssigned) {
    logIn();
    host->setPlayerValue("wallet.premium", 1000);
    const std::string rodId = fishService->getSelectedUserRod(user())->id;
    Json rods = serverValue("Inventory.locations.location_1.rods");
    for (int spare = 0; spare < 6; ++spare) {
        // Each spare is a copy of the player's first rod under an id of its own, spare_0 to
        // spare_5.
        Json rod = rods[size_t(0)];
        rod.set("id", fmt::format("spare_{}", spare));
        rods.append(rod);
    }
    // The client's and the server's Json are different types, so the list crosses over as text.
    host->setPlayerValue("Inventory.locations.location_1.rods", server::Json::parse(rods.toString()));
    expectInStep();
    // A rod counts as new even when it reaches the record without a purchase.
    EXPECT_TRUE(user()->clientSettings->newRods.contains("spare_5"));

    upgradeRod(rodId);
    EXPECT_EQ(fishService->getSelectedUserRod(user())->level, 2);

    const RodPerkType perk = fishService->getUserRod(user(), rodId)->perksPerSlot.at(0);
    EXPECT_EQ(await(fishService->drawNewRodPerks(user(), rodId, perk, false)).size(), 1u);
    // Relies on the last spare having outlived the upgrade, which takes its trade-ins from the
    // front of the eligible list.
    await(fishService->assignLureIds("spare_5", {{"fish_1_2", true}}));
    // The assignment is made through the rod but read back from the lure, so both sides of the
    // link have to agree.
    EXPECT_EQ(fishService->getUserLure(user(), "fish_1_2")->selectedUserRod->id, "spare_5");
    expectInStep();
}

} // namespace

} // namespace tidelark
