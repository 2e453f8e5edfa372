// The player's services against the real local server, which shares no record with them.
#include "services/player/client_settings.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user_summary.h"
#include "tests/services/local_game.h"

namespace tidelark {

namespace {

class LocalFishing : public LocalGame {
protected:
    void expectInStep() {
        runFrames(10);
        EXPECT_TRUE(failures.empty()) << failures.front().toString();
        const Json client = toJson(user());
        for (const char* member :
             {"wallet", "level", "Inventory", "fish", "fishCollection", "ftueStages", "clientSettings"})
            expectMirrored(serverValue(member), client[member], member);
    }

    Ref<CastResult> cast() {
        await(fishService->cast("location_1", {}, nullptr));
        return user()->fishUserData->castResults.value().at(0);
    }
};

TEST_F(LocalFishing, TheWholeGameDataIsRead) {
    logIn();
    const auto data = cachedGameData();
    EXPECT_EQ(fishService->getFishForLocation(fishService->getFishingLocationConfig(3)).size(), 10u);
    EXPECT_GT(data->medalsRequired(), 0);
    EXPECT_GT(data->minReelCompletePercent(), 0);
    EXPECT_GT(data->minNumberOfCaughtFishRequiredToShowRateUsModal(), 0);
    EXPECT_FALSE(data->chatAntiSpamSettings().empty());
    EXPECT_NO_THROW(data->inGameChatEmojis());

    const Json sent = await(
        getService<RequestServiceApi>()->sendRequest(ServiceRequest<Json>("/api/gameData/updated", Json::object())));
    expectMirrored(sent["gameData"], toJson(data), "gameData");
}

TEST_F(LocalFishing, AGuestCatchesUpgradesClaimsAndIsTheSameAfterARestart) {
    logIn();
    EXPECT_TRUE(user()->isNewUser);
    Json held = serverValue("");
    held.set("username", surroundings->profile.name);
    expectMirrored(held, toJson(user()), "user");

    await(fishService->selectLure(user(), "fish_1_2"));
    const int copiesNeeded = fishService->getLureUpgradeConfig("fish_1_2", 2)->instances;
    for (int casts = 0; fishService->getUserLure(user(), "fish_1_2")->instances < copiesNeeded || casts == 0; ++casts) {
        ASSERT_LT(casts, 20);
        const auto result = cast();
        expectInStep();
        await(fishService->keepFish(false, 150));
        EXPECT_FALSE(user()->fishUserData->castResults);
        EXPECT_GE(user()->fishCollection->getFishStat(1, result->fishId)->maxPoints,
                  fishService->getAdjustedPoints(result, 150));
        expectInStep();
    }

    const int64_t coins = user()->wallet->virtualCoins;
    const auto lure = await(fishService->upgradeLure(user(), "fish_1_2", 2));
    EXPECT_EQ(lure->lureUpgradeConfig->level, 2);
    int64_t levelUpCoins = 0;
    for (const auto& reward : user()->levelUpRewards) levelUpCoins += reward->rewardedItem->virtualCoins;
    EXPECT_EQ(user()->wallet->virtualCoins, coins - fishService->getLureUpgradeCoinCost("fish_1_2", 2) + levelUpCoins);

    host->setPlayerValue("fishCollection.fishStats.1.fish_1_2.maxStars", 3);
    await(fishService->claimFishStarReward("fish_1_2",
                                           fishService->getNextAvailableFishStarRewardItem(user(), "fish_1_2")->stars));
    cast();
    await(fishService->lostFish(true));
    await(fishService->reHook());
    await(fishService->keepFish(false, 100));
    EXPECT_TRUE(await(ftueService->updateStage(FtueService::CAST_AND_LURE_TUTORIAL_COMPLETE)));
    EXPECT_EQ(await(userService->getUserSummary(user()->id))->userLevel, user()->level->level);
    expectInStep();

    const Json inventory = toJson(user()->inventory);
    restart();
    logIn();
    EXPECT_FALSE(user()->isNewUser);
    EXPECT_TRUE(contains(surroundings->splits, "getGlobalGameData - loaded and using cached GlobalGameData"));
    expectMirrored(inventory, toJson(user()->inventory), "Inventory");
    expectInStep();
}

TEST_F(LocalFishing, RodsAreTradedInRedrawnAndAssigned) {
    logIn();
    host->setPlayerValue("wallet.premium", 1000);
    const std::string rodId = fishService->getSelectedUserRod(user())->id;
    Json rods = serverValue("Inventory.locations.location_1.rods");
    for (int spare = 0; spare < 6; ++spare) {
        Json rod = rods[size_t(0)];
        rod.set("id", fmt::format("spare_{}", spare));
        rods.append(rod);
    }
    host->setPlayerValue("Inventory.locations.location_1.rods", server::Json::parse(rods.toString()));
    expectInStep();
    EXPECT_TRUE(user()->clientSettings->newRods.contains("spare_5"));

    std::vector<std::string> tradeIns;
    for (const auto& rod : fishService->getEligibleUserRodsForTradeIn(user(), rodId)) tradeIns.push_back(rod->id);
    tradeIns.resize(size_t(fishService->getUserRod(user(), rodId)->rodUpgradeConfig->amount));
    await(fishService->upgradeRod(user(), rodId, tradeIns));
    EXPECT_EQ(fishService->getSelectedUserRod(user())->level, 2);
    EXPECT_FALSE(fishService->getUserRod(user(), tradeIns[0]));

    const RodPerkType perk = fishService->getUserRod(user(), rodId)->perksPerSlot.at(0);
    EXPECT_EQ(await(fishService->drawNewRodPerks(user(), rodId, perk, false)).size(), 1u);
    await(fishService->assignLureIds("spare_5", {{"fish_1_2", true}}));
    EXPECT_EQ(fishService->getUserLure(user(), "fish_1_2")->selectedUserRod->id, "spare_5");
    expectInStep();
}

} // namespace

} // namespace tidelark
