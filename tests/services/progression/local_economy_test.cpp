// The progression services against the real local server, which shares no record with them.
#include "server/game/progress/levels.h"
#include "services/player/store/store.h"
#include "tests/services/local_game.h"
#include "tests/services/progression/progression_session.h"

namespace tidelark {

namespace {

// Drives the client services through the game server that runs in the same test. Balances and
// stages are changed on the host's side, purchases and claims go through the services, and
// expectInStep is called once the two sides should agree again.
class LocalEconomy : public WithProgression<LocalGame> {
protected:
    void SetUp() override {
        LocalGame::SetUp();
        logIn();
        // Set after the login and followed by ten frames, so that the tests start with these
        // values already on the client.
        host->setPlayerValue("wallet.premium", 5000);
        // The lure school keeps the wheel closed to a new player.
        host->setPlayerValue("prizeWheel.endTime", "2100-01-01T00:00:00Z");
        runFrames(10);
    }
};

TEST_F(LocalEconomy, EveryTopicArrivesAfterLogin) {
    expectInStep();
    EXPECT_FALSE(store->getStoreItems().empty());
    EXPECT_TRUE(inbox->isInitialized());
    // Before a schedule arrives this gives no value at all, so a result even for an id that no
    // tournament has proves that the schedule came.
    EXPECT_TRUE(tournaments->getTournamentsUnlockedBy("any"));
    // The login was made in SetUp, so the event must already be there with no further frame run.
    // None would mean that the topic is missing, two that it was announced twice.
    EXPECT_EQ(record<UserAdventureDataUpdatedEvent>()->size(), 1u);
    EXPECT_EQ(record<UserAchievementDataUpdatedEvent>()->size(), 1u);
    EXPECT_EQ(record<UserRewardSeasonDataUpdatedEvent>()->size(), 1u);

    EXPECT_TRUE(await(notifications->registerForNotifications("device")));
    await(notifications->clickedNotification(NotificationType::COME_BACK));
    EXPECT_TRUE(await(tournaments->getLeaderboard(LeaderboardSpan::WEEKLY)).topEntries.empty());
    // An unknown code is an ordinary result which carries an error. The promise is not rejected,
    // so await does not throw here.
    EXPECT_EQ(await(promoCodes->redeemPromoCode("PIKE"))->promoCodeError->errorCode,
              PromoCodeServiceException::UNKNOWN_PROMO_CODE);
}

TEST_F(LocalEconomy, SpinsWaitAsGrantsUntilTheyAreClaimed) {
    const auto config = cachedGameData()->prizeWheelConfig;
    ASSERT_TRUE(user()->prizeWheelUserData->isActive());
    // The price goes along with the request, so it is read from the same config as the number of
    // spins.
    const auto spun = await(wheel->spin(config->bulkSpinAmount, int(config->bulkSpinCost.price)));
    expectInStep();
    const auto grant = as<PrizeWheelSpinRewardGrant>(rewards->getFilteredRewardsToClaim().at(0));
    // One grant covers the whole bulk spin, with one slot index for each spin in it.
    EXPECT_EQ(std::ssize(grant->rewardDefn->slotIndexes), config->bulkSpinAmount);

    EXPECT_EQ(
        std::ssize(
            await(rewards->claimRewardGrant(spun->spinRewardGrantId, GrantReason::prizeWheelSpin))->rewardedItems),
        config->bulkSpinAmount);
    // The special reward is a second grant with its own reason. The list below is empty only when
    // both have been claimed, and value() throws if the spin brought no such grant.
    await(rewards->claimRewardGrant(spun->specialRewardGrantId.value(), GrantReason::prizeWheelSpecial));
    EXPECT_TRUE(rewards->getFilteredRewardsToClaim().empty());
    expectInStep();
}

TEST_F(LocalEconomy, BagsOpenForFreeWithTimeOrAtThePriceShown) {
    EXPECT_GT(RewardService::getNumberOfRewarded(await(bags->openFreeBronzeMysteryBox(user()))), 0);
    EXPECT_FALSE(bags->getUserEntry(user(), MysteryBoxType::BRONZE_BAG)->canBeOpened());

    // After the tutorial, every third catch brings a bag.
    host->setPlayerValue("ftueStages",
                         server::Json::array({"castAndLureTutorialComplete", "upgradeAndEquipLureTutorialComplete",
                                              "ftueMilestone1Complete"}));
    // Six catches at one bag for every third make two bags, which are the entries 0 and 1 used
    // below.
    for (int catches = 0; catches < 6; ++catches) {
        await(fishService->cast("location_1", {}, nullptr));
        await(fishService->keepFish(false, 100));
    }
    // The first bag is left to its timer while the second is paid for, so both ways of opening are
    // tried side by side.
    const auto unlocking = await(bags->unlockMysteryBox(user(), bags->getUserEntry(user(), 0)));
    EXPECT_TRUE(unlocking->canBeSpeedUp());
    const auto locked = bags->getUserEntry(user(), 1);
    // Balance and price are read before the purchase, because the purchase changes the wallet.
    const auto premium = user()->wallet->premium;
    const int price = int(bags->getSpeedUpCost(locked).price);
    const auto contents = await(bags->speedUpMysteryBox(user(), locked, price));
    // The bag can itself hold premium. From 5000, a price of 20 and a bag with 3 premium leave
    // 4983, so checking for the price alone would fail now and then.
    EXPECT_EQ(user()->wallet->premium, premium - price + contents.at(0)->premium);

    // One second past the opening time, so the check does not depend on how the exact moment is
    // treated.
    testPlatform.clock.setUtcTicks(unlocking->openTime.ticks + ticksPerSecond);
    EXPECT_FALSE(await(bags->openMysteryBox(user(), unlocking)).empty());
    EXPECT_TRUE(user()->mysteryBoxUserData->entries.empty());
    expectInStep();
}

TEST_F(LocalEconomy, EveryStoreItemCanBeBoughtAndAnEmptyWalletIsRefused) {
    // A location's starter pack is sold only once the player has the location.
    host->changePlayer([](server::Player& player) { server::setLevel(player, 5); });
    // The list is held by value, so the loop keeps to the same items whatever the purchases do to
    // the store's own list.
    const StoreItems items = store->getStoreItems();
    const auto buy = [this](const Ref<StoreItemDefn>& item) {
        return store->purchaseItem(item, item->costs.at(0).currency, item->firstPrice(), "shop");
    };
    for (const auto& item : items) {
        // The season pass is sold once a season, by rules of its own.
        if (item->storeItemType == StoreItemType::REWARD_SEASON) continue;
        // Refilled before each purchase, so that no item fails merely because those before it used
        // up the money.
        host->setPlayerValue("wallet.premium", 100000);
        host->setPlayerValue("wallet.virtual", 1000000);
        EXPECT_GT(RewardService::getNumberOfRewarded(await(buy(item))->rewardedItems), 0) << item->id;
        for (const auto& rewardId : item->rewardIds) EXPECT_TRUE(rewards->rewardItemFromRewardId(rewardId)) << item->id;
    }
    expectInStep();

    // Both currencies are emptied, since the first item may cost either of them.
    host->setPlayerValue("wallet.premium", 0);
    host->setPlayerValue("wallet.virtual", 0);
    EXPECT_THROW(await(buy(items.front())), StoreException);
}

} // namespace

} // namespace tidelark
