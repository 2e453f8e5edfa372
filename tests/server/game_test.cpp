/*
 * Plays the game through the commands a client sends and checks three things: the reply, the
 * sideband of changes that comes with it, and the player's stored values. A test logs in as a
 * prepared player, sets up a state by commands or by writing values directly, and then tries what
 * must be refused next to what must succeed. Catching a fish takes a fixed order: cast, let the
 * fight's time pass on the test clock, then keep. The sideband belongs to the latest successful
 * command, so whatever is needed from it has to be read before the next one. Expected prices and
 * levels come largely from the same kind of tables that the server reads.
 */
#include "server/game/tables.h"
#include "tests/server/test_client.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

// Ends in a dot so that a path can be appended directly. Under it, rods are reached by position
// and lures by fish id.
const std::string LAKE = "Inventory.locations.location_1.";

class GameTest : public ServerTest {
protected:
    // Returns one result for each hook, so a multihook cast gives two. The fish stay on the line
    // until a later command keeps them, loses them or casts again.
    Json cast(Json boosts = Json::array()) {
        succeed("CastCommand", {{"locationId", value("Inventory.selectedLocationId")}, {"boosts", boosts}});
        return sideband.atPath("castResults.value");
    }

    Json catchFish(double reelBonus = 100) {
        // Taken before the keep, because KeepFishCommand brings a sideband of its own in which the
        // cast results are empty.
        const auto results = cast();
        // Without this the keep comes sooner than the fight could have ended and is refused.
        waitOutTheFight();
        succeed("KeepFishCommand", {{"reelBonus", reelBonus}});
        return results.atPath("0");
    }

    // Collects rods to trade in, in stored order and leaving out `except`, the rod being upgraded.
    // It gives back fewer than `count` when the lake has too few of that level, so a refusal may
    // then be due to the number.
    Json lakeRodIds(std::int64_t level, const Json& except, std::size_t count) {
        auto ids = Json::array();
        const auto rods = value(LAKE + "rods");
        for (const auto& rod : rods.items())
            if (rod["level"] == level && rod["id"] != except && ids.size() < count) ids.append(rod["id"]);
        return ids;
    }

    const Tables tables{ServerOptions().contentFolder / "data"};
};

TEST_F(GameTest, TheFirstCatchPaysForTheUpgradeThatBringsTheFirstLevel) {
    logInAs();
    const Json upgrade{{"fishId", "fish_1_2"}, {"level", 2}};
    // Refused before the catch and accepted after it with the same parameters, so the catch is
    // what pays for it.
    expectRefused("UpgradeLureCommand", upgrade);
    (*host)->forceNextFish("fish_1_2", 0);
    catchFish(50);
    EXPECT_EQ(sideband["castResults"], Json::object());
    EXPECT_EQ(sideband.atPath("updatedFishCollectionStats.1.fish_1_2.totalCaught"), 1);

    succeed("UpgradeLureCommand", upgrade);
    EXPECT_EQ(sideband.atPath("updatedUserLures.0.level"), 2);
    EXPECT_EQ(sideband.atPath("userLevel.level"), 2);
    EXPECT_EQ(sideband.atPath("levelUpRewards.0.newLevel"), 2);
    // The lure is at level 2 by now, so asking for level 2 again is no longer an upgrade.
    expectRefused("UpgradeLureCommand", upgrade);

    succeed("SetLureCommand", {{"fishId", "fish_1_2"}});
    const auto result = cast(Json::array({"weight"})).atPath("0");
    EXPECT_EQ(result["fishId"], "fish_1_2");
    EXPECT_EQ(result["boosts"], Json::array({"weight"}));
}

TEST_F(GameTest, ATutorialStageIsAnnouncedAndPaidOnce) {
    logInAs("graduate");
    succeed("UpdateFtueStageCommand", {{"stage", "chanceGrant"}});
    EXPECT_EQ(sideband["updatedFtueStages"], Json::array({"chanceGrant"}));
    EXPECT_EQ(sideband.atPath("inventoryBoosts.chance"), 3);
    succeed("UpdateFtueStageCommand", {{"stage", "chanceGrant"}});
    // The repeated stage is not an error: the command succeeds, but there is nothing to announce
    // and no second grant.
    EXPECT_EQ(sideband, Json());
}

TEST_F(GameTest, AFishIsKeptOnceAndALostOneOnlyAfterPaying) {
    logInAs("angler");
    expectRefused("KeepFishCommand");
    expectRefused("LostFishCommand");
    const auto hooked = cast();
    // The fish is still on the line, so there is nothing to hook again.
    expectRefused("ReHookCommand");

    succeed("LostFishCommand", {{"lineBroke", true}});
    EXPECT_FALSE(sideband.has("castResults"));
    expectRefused("KeepFishCommand");
    succeed("ReHookCommand");
    // The same fish come back with the same values, not a new draw, so losing a fish on purpose
    // cannot improve it.
    EXPECT_EQ(sideband.atPath("castResults.value"), hooked);
    EXPECT_EQ(sideband.atPath("wallet.premium"), 198);

    // The instant catch stands in for the fight, so no time has to pass here. The absurd bonus
    // shows that the server bounds what the client claims: the points recorded stay under twice
    // those of the cast.
    succeed("KeepFishCommand", {{"useInstantCatch", true}, {"reelBonus", 1e9}});
    EXPECT_EQ(sideband.atPath("instantCatch.amount"), 1);
    const auto stats = value("fishCollection.fishStats.1")[hooked.atPath("0.fishId").text()];
    EXPECT_LT(stats["maxPoints"].integer(), hooked.atPath("0.points").integer() * 2);
    expectRefused("KeepFishCommand");
    expectRefused("ReHookCommand");
}

// A script could keep each fish as soon as it is hooked, landing dozens a second. The game's reel fights a fish for at
// least its cast's reel time, so no keep of the game's comes sooner, and none of a script's is paid.
TEST_F(GameTest, AFishIsKeptNoSoonerThanItsFightCouldHaveEnded) {
    logInAs("angler");
    const auto coins = number("wallet.virtual");
    // Seventy casts a seventieth of a second apart make about one second of game time. Casting
    // again is accepted although the last fish was not kept, and the coins show that none of the
    // attempts was paid.
    for (int attempt = 0; attempt < 70; ++attempt) {
        cast();
        clock.advance(1.0 / 70);
        expectRefused("KeepFishCommand", {{"reelBonus", 100}});
    }
    EXPECT_EQ(number("wallet.virtual"), coins);

    // With a reel time of 10 seconds, the first two cases try to keep at 5 and 9.9 seconds and are
    // refused, while 10 is just enough. Waiting longer costs nothing, and an instant catch needs
    // no time at all.
    const struct {
        double shareOfFight;
        bool instantCatch;
        bool kept;
    } cases[] = {{0.5, false, false}, {0.99, false, false}, {1, false, true}, {3, false, true}, {0, true, true}};
    for (const auto& keep : cases) {
        (*host)->setPlayerValue("fish.instantCatch.amount", Json(std::int64_t(1)));
        clock.advance(cast().atPath("0.reelTime").number() * keep.shareOfFight);
        const Json params = {{"useInstantCatch", keep.instantCatch}, {"reelBonus", 100}};
        if (keep.kept) succeed("KeepFishCommand", params);
        else expectRefused("KeepFishCommand", params);
    }

    // A fish hooked again after it got away is fought again.
    cast();
    waitOutTheFight();
    succeed("LostFishCommand", {{"lineBroke", true}});
    succeed("ReHookCommand");
    // The first fight was waited out in full, but that time does not carry over: hooking again
    // starts the count anew.
    expectRefused("KeepFishCommand", {{"reelBonus", 100}});
    waitOutTheFight();
    succeed("KeepFishCommand", {{"reelBonus", 100}});
}

TEST_F(GameTest, BoostsAreSpentPerHookAndSwitchOffWhenTheyRunOut) {
    logInAs("angler");
    (*host)->setPlayerValue("Inventory.boosts.chance", 2);
    (*host)->setPlayerValue("Inventory.boosts.luck", 0);
    succeed("SetLureCommand", {{"fishId", "fish_1_7"}});
    // Two hooks use up both chance boosts, so chance leaves the list of boosts for the next cast.
    // Luck has none left and is dropped from this cast as well. Sonar and multihook have some over
    // and stay on.
    const auto results = cast(Json::array({"chance", "luck", "sonar", "multihook"}));

    ASSERT_EQ(results.size(), 2u);
    for (const auto& result : results.items()) {
        EXPECT_EQ(result["fishId"], "fish_1_7");
        EXPECT_FALSE(result["boosts"].contains("luck"));
        // The sonar shows a range and not the points themselves, and the true value must lie
        // within it, ends included.
        EXPECT_LE(result.atPath("sonarPointRange.min").integer(), result["points"].integer());
        EXPECT_GE(result.atPath("sonarPointRange.max").integer(), result["points"].integer());
    }
    EXPECT_EQ(sideband["lastCastBoosts"], Json::array({"sonar", "multihook"}));
    EXPECT_EQ(number("Inventory.boosts.sonar"), 3);
    EXPECT_EQ(number("Inventory.boosts.multihook"), 4);
}

TEST_F(GameTest, ALureReachesItsTopLevelAndThirteenStars) {
    logInAs("collector");
    expectRefused("UpgradeLureCommand", {{"fishId", "fish_1_2"}, {"level", 11}});
    expectRefused("UpgradeLureCommand", {{"fishId", "fish_1_1"}, {"level", 2}});
    // One command may climb several levels at once, up to 10. Level 11 was refused above.
    succeed("UpgradeLureCommand", {{"fishId", "fish_1_2"}, {"level", 10}});
    succeed("SetLureCommand", {{"fishId", "fish_1_2"}});

    // A single cast may fall short of the top rating, so the best of five is compared. Equality
    // also catches a rating that goes beyond 13.
    std::int64_t best = 0;
    for (int casts = 0; casts < 5; ++casts)
        best = std::max(best, cast(Json::array({"chance", "weight", "luck"})).atPath("0.starRating").integer());
    EXPECT_EQ(best, 13);
}

TEST_F(GameTest, ARodIsTradedUpToLevelSevenAndNoLureLosesItsRod) {
    logInAs("collector");
    const auto rodId = value(LAKE + "rods.0.id");
    // A rod can't pay for its own upgrade. The next two offer a level 2 rod and a pair of level 1
    // rods, neither of which the first step accepts.
    expectRefused("UpgradeRodCommand", {{"rodId", rodId}, {"rodIds", Json::array({rodId})}});
    expectRefused("UpgradeRodCommand", {{"rodId", rodId}, {"rodIds", lakeRodIds(2, rodId, 1)}});
    expectRefused("UpgradeRodCommand", {{"rodId", rodId}, {"rodIds", lakeRodIds(1, rodId, 2)}});

    // Each step starts from the level that the one before it reached, so they have to come in
    // climbing order. What a step takes is read from the table, and the rods handed in are gone
    // afterwards.
    for (const auto& [level, step] : tables.gameData()["rodUpgrades"].members()) {
        const auto tradedIn = lakeRodIds(step["requiredLevel"].integer(), rodId, step["amount"].integer());
        succeed("UpgradeRodCommand", {{"rodId", rodId}, {"rodIds", tradedIn}});
        EXPECT_EQ(sideband.atPath("updatedUserRods.0.level"), step["level"]);
        EXPECT_EQ(sideband.atPath("updatedUserLocations.0.rods"), value(LAKE + "rods"));
    }
    // The steps use up the collector's other rods exactly. Lures that were on a traded rod must
    // have moved to the one that is left, or they would name a rod that no longer exists.
    EXPECT_EQ(value(LAKE + "rods").size(), 1u);
    const auto lures = value(LAKE + "lures");
    for (const auto& [fishId, lure] : lures.members()) EXPECT_EQ(lure["selectedRodId"], rodId) << fishId;
}

TEST_F(GameTest, RedrawsKeepTheBestValueAndAssignmentsCanBeUndone) {
    logInAs("angler");
    const auto rod = value(LAKE + "rods.0");
    expectRefused("DrawNewRodPerksCommand", {{"rodId", rod["id"]}, {"rodPerkType", rod.atPath("perksPerSlot.1")}});
    const auto drawn =
        succeed("DrawNewRodPerksCommand", {{"rodId", rod["id"]}, {"rodPerkType", "weight_ovr"}, {"bulkRedraw", true}});
    // The best starts from the value before the redraw, so five poor draws leave the rod as it
    // was: with 3 in place and draws up to 2 it stays 3, and a draw of 4 replaces it.
    double best = rod.atPath("perkValues.weight_ovr").number();
    for (const auto& result : drawn["results"].items()) best = std::max(best, result.number());
    EXPECT_EQ(drawn["results"].size(), 5u);
    EXPECT_EQ(value(LAKE + "rods.3.perkValues.weight_ovr"), best);

    const auto automatic = value(LAKE + "lures.fish_1_5.selectedRodId");
    // The order matters: the lure is first put on this rod, and taking that choice back must
    // return it to the rod noted in `automatic`.
    for (const bool selected : {true, false}) {
        succeed("AssignLuresToRodCommand", {{"rodId", rod["id"]}, {"selectionByLureId", {{"fish_1_5", selected}}}});
        EXPECT_EQ(sideband.atPath("updatedUserLures.0.selectedRodId"), selected ? rod["id"] : automatic);
    }
}

TEST_F(GameTest, StarsAreClaimedOnceAndOnlyWhenEarned) {
    logInAs("collector");
    const struct {
        const char* type;
        Json earned, unearned;
    } cases[] = {
        {"ClaimFishStarRewardCommand",
         {{"fishId", "fish_1_2"}, {"starLevel", 3}},
         {{"fishId", "fish_1_2"}, {"starLevel", 6}}},
        {"ClaimLocationStarRewardCommand",
         {{"locationId", "location_1"}, {"starPoints", 10}},
         {{"locationId", "location_2"}, {"starPoints", 5}}},
    };
    for (const auto& [type, earned, unearned] : cases) {
        // The unearned claim goes first, then the earned one twice, so the last refusal can only
        // come from the reward having been claimed already.
        expectRefused(type, unearned);
        succeed(type, earned);
        expectRefused(type, earned);
    }
    // The claim that went through before the last refusal is still what the sideband shows: ten
    // star points, listed under location 1.
    EXPECT_EQ(sideband.atPath("updatedLocationStarClaimedRewards.1"), Json::array({10}));
}

TEST_F(GameTest, BagsOpenByTimeOrForTheFallingPrice) {
    logInAs("collector");
    const auto slot = [](int index) { return Json{{"mysteryBoxType", "SLOT"}, {"slotIndex", index}}; };
    for (const auto* kind : {"BRONZE_BAG", "MEDALS_BAG"}) {
        succeed("ClaimMysteryBoxRewardCommand", {{"mysteryBoxType", kind}});
        expectRefused("ClaimMysteryBoxRewardCommand", {{"mysteryBoxType", kind}});
    }
    expectRefused("ClaimMysteryBoxRewardCommand", slot(0));
    succeed("UnlockMysteryBoxCommand", {{"slotIndex", 0}});
    // Slot 0 is still being unlocked, and a second slot has to wait for it.
    expectRefused("UnlockMysteryBoxCommand", {{"slotIndex", 2}});
    expectRefused("ClaimMysteryBoxRewardCommand", slot(0));

    clock.advance(5 * 60);
    const auto opened = succeed("ClaimMysteryBoxRewardCommand", slot(0));
    std::int64_t lures = 0;
    // The bag's lures come in stacks of one fish, so the counts are added up; the number of stacks
    // may vary.
    for (const auto& stack : opened.atPath("rewardedItems.0.fishPacks").items()) lures += stack["count"].integer();
    EXPECT_EQ(lures, 8);

    succeed("UnlockMysteryBoxCommand", {{"slotIndex", 2}});
    clock.advance(60 * 60);
    // The bronze bag was claimed at the start, 5 + 60 = 65 minutes ago on the test clock, and can
    // be claimed again.
    succeed("ClaimMysteryBoxRewardCommand", {{"mysteryBoxType", "BRONZE_BAG"}});
    const auto cash = number("wallet.premium");
    // The client states the price it expects to pay. After an hour of slot 2's time the server
    // asks 12, so 11 is refused and exactly 12 leaves the wallet.
    expectRefused("SpeedUpMysteryBoxCommand", {{"slotIndex", 2}, {"speedupCost", 11}});
    succeed("SpeedUpMysteryBoxCommand", {{"slotIndex", 2}, {"speedupCost", 12}});
    EXPECT_EQ(number("wallet.premium"), cash - 12);
}

TEST_F(GameTest, TheWheelPaysThroughGrants) {
    logInAs("angler");
    succeed("SpinCommand", {{"spins", 1}, {"cost", 0}});
    // The free spin is used up. The same command goes through again at the end, once thirty days
    // have passed.
    expectRefused("SpinCommand", {{"spins", 1}, {"cost", 0}});
    // Five spins cost 45, and an offer below that is refused instead of being charged at the right
    // price.
    expectRefused("SpinCommand", {{"spins", 5}, {"cost", 10}});
    const auto spun = succeed("SpinCommand", {{"spins", 5}, {"cost", 45}});
    EXPECT_EQ(sideband.atPath("rewardsAdded.0.rewardDefn.slotIndexes").size(), 5u);
    EXPECT_EQ(sideband.atPath("rewardsAdded.1.grantId"), spun["specialRewardGrantId"]);

    const auto& grantId = spun["spinRewardGrantId"];
    const Json claim{{"grantReason", "prizeWheelSpin"}, {"grantIds", Json::array({grantId})}};
    // The same grant named twice in one request is refused as a whole. The claim below shows that
    // the grant is still there and pays its five items once.
    expectRefused("ClaimRewardGrantsCommand",
                  {{"grantReason", "prizeWheelSpin"}, {"grantIds", Json::array({grantId, grantId})}});
    EXPECT_EQ(succeed("ClaimRewardGrantsCommand", claim).atPath("claimedRewardGrants.0.rewardedItems").size(), 5u);
    EXPECT_EQ(sideband["rewardGrantIdsRemoved"], claim["grantIds"]);
    expectRefused("ClaimRewardGrantsCommand", claim);

    clock.advance(30 * 24 * 3600);
    succeed("SpinCommand", {{"spins", 1}, {"cost", 0}});
}

TEST_F(GameTest, APriceThatIsNotCoveredChangesNothing) {
    logInAs("collector");
    // A fish is hooked and lost first, so that ReHookCommand below has one to bring back and is
    // refused for want of money.
    cast();
    succeed("LostFishCommand");
    const auto& fish = tables.fish("fish_1_2");
    const auto level = number(LAKE + "lures.fish_1_2.level");
    (*host)->setPlayerValue("wallet.premium", 0);
    (*host)->setPlayerValue("wallet.virtual", tables.lureLevel(fish, level + 1)["coinCost"]);

    // The first of the two levels is covered, and must not be kept.
    expectRefused("UpgradeLureCommand", {{"fishId", "fish_1_2"}, {"level", level + 2}});
    // Works only if the refused upgrade took neither coins nor a level: the wallet held just the
    // price of this one level.
    succeed("UpgradeLureCommand", {{"fishId", "fish_1_2"}, {"level", level + 1}});

    (*host)->setPlayerValue("wallet.premium", 0);
    (*host)->setPlayerValue("wallet.virtual", 0);
    expectRefused("ReHookCommand");
    expectRefused("DrawNewRodPerksCommand", {{"rodId", value(LAKE + "rods.0.id")}, {"rodPerkType", "weight_ovr"}});
    expectRefused("SpinCommand", {{"spins", 5}, {"cost", 45}});
    expectRefused("SpeedUpMysteryBoxCommand", {{"slotIndex", 0}, {"speedupCost", 1000}});
}

TEST_F(GameTest, TheLureSchoolPaysForCompletedTiersAndNotForSkippedOnes) {
    logInAs("graduate");
    catchFish();
    // The catch completes the casting item, which puts its reward among those added and moves the
    // school on to the wheel.
    EXPECT_EQ(sideband.atPath("rewardsAdded.0.LureSchoolRewardDefn.itemId"), "school.casting");
    EXPECT_EQ(sideband.atPath("lureSchool.activeItemId"), "school.wheel");
    // An item already completed can't be skipped.
    expectRefused("SkipLureSchoolItemCommand", {{"itemToSkip", "school.casting"}});
    expectRefused("SpinCommand", {{"spins", 1}, {"cost", 0}});
    succeed("SkipLureSchoolItemCommand", {{"itemToSkip", "school.wheel"}});
    EXPECT_TRUE(sideband["prizeWheelUserData"].has("endTime"));
    EXPECT_EQ(value("lureSchool.activeItemId"), "school.rods");
    succeed("SkipLureSchoolItemCommand", {{"itemToSkip", ""}});
    EXPECT_EQ(value("lureSchool.skippedItemIds").size(), 6u);
    // Six items end up skipped, yet the one reward waiting is that of the item completed by the
    // catch.
    EXPECT_EQ(value("rewards.rewardsToClaim").size(), 1u);
}

TEST_F(GameTest, TheStoreSellsEveryItemAtItsPriceOnly) {
    logInAs("collector");
    for (const auto& [id, item] : tables.rules()["store"].members()) {
        // The season pass is sold once a season, by rules of its own.
        if (item["storeItemType"] == "rewardSeason") continue;
        const auto* currency = item.atPath("costs.0.currency") == "Premium" ? "premium" : "virtual";
        const auto bought = succeed("PurchaseItemCommand",
                                    {{"itemId", id}, {"currency", currency}, {"price", item.atPath("costs.0.price")}});
        EXPECT_GE(bought["rewardedItems"].size(), 1u) << id;
    }
    (*host)->setPlayerValue("wallet.premium", 19);
    // With 19 in the wallet, an offer of 19 is affordable but is not the item's price, while 20 is
    // the price but one more than the player has. Both commands succeed, carry the reason in
    // errorCode and change nothing.
    for (const auto& [price, errorCode] : {std::pair(19.0, "INVALID_ITEM"), std::pair(20.0, "UNABLE_TO_FULFILL")}) {
        const Json offer{{"itemId", "store.coins.small"}, {"currency", "premium"}, {"price", price}};
        EXPECT_EQ(succeed("PurchaseItemCommand", offer)["errorCode"], errorCode);
        EXPECT_EQ(sideband, Json());
    }
}

// Guards the tables against a change that stalls the game or hands it out at once.
TEST_F(GameTest, FishingAndUpgradingAloneOpensTheSecondLocationWithinAnHour) {
    logInAs("graduate");
    expectRefused("SetFishingLocationCommand", {{"locationId", "location_2"}});
    int catches = 0;
    // Ends when the second location opens or after 120 catches. In the second case the upper bound
    // below fails the test, so a game that stalls can't loop forever.
    for (; catches < 120 && value("Inventory.locations").size() < 2; ++catches) {
        const auto fishId = catchFish()["fishId"];
        const auto lure = value(LAKE + "lures." + std::string(fishId.text()));
        const auto& next = tables.lureLevel(tables.fish(fishId.text()), lure["level"].integer() + 1);
        // Sent without checking the reply: enough instances don't mean enough coins, and a refusal
        // just leaves the upgrade for a later catch.
        if (lure["instances"].integer() >= next["instances"].integer())
            client->run("UpgradeLureCommand", {{"fishId", fishId}, {"level", next["level"]}});
    }
    EXPECT_GT(catches, 20);
    EXPECT_LT(catches, 120);
    EXPECT_EQ(value("mysteryBox.entries").size(), 4u);
    succeed("SetFishingLocationCommand", {{"locationId", "location_2"}});
    EXPECT_TRUE(catchFish()["fishId"].text().starts_with("fish_2_"));
}

// Gathers the reward ids from every place first and looks them up together at the end, so one run
// lists whatever is missing.
TEST_F(GameTest, EveryRewardThatTheTablesNameExists) {
    const auto& gameData = tables.gameData();
    std::vector<std::string> ids;
    for (const auto& step : tables.rules()["starRoad"].items()) ids.emplace_back(step["rewardId"].text());
    for (const auto& [group, tiers] : gameData["lureSchoolGroups"].members())
        for (const auto& tier : tiers.items()) ids.emplace_back(tier["rewardId"].text());
    for (const auto& [type, bag] : tables.rules()["bags"]["slots"].members())
        for (const auto* contents : {"lures", "rods"})
            ids.push_back(fmt::format("reward.slotmysterybox.{}.{}", contents, type));
    // The wheel's size is stated in the game data and again by the number of weights in the rules,
    // and the two must agree. Slots are numbered from 1, so three slots would need reward.wheel.3,
    // .2 and .1.
    EXPECT_EQ(gameData["prizeWheelConfig"]["wheelSlots"], tables.rules()["wheel"]["slotWeights"].size());
    for (auto slot = gameData["prizeWheelConfig"]["wheelSlots"].integer(); slot > 0; --slot)
        ids.push_back(fmt::format("reward.wheel.{}", slot));
    for (const auto& id : ids) EXPECT_TRUE(gameData["rewards"].has(id)) << id;
}

} // namespace
} // namespace tidelark::server
