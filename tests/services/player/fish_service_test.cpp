/*
 * Checks how the fish service keeps the player's locations, lures, rods and catch book in step
 * with the server, and how it casts and scores. Tests log in with the sample player, change the
 * record by pushing deltas, and read the outcome through the service, the recorded events and the
 * commands sent. A delta updates the player already held, so the tests look at object links as
 * well as values. The formulas need just the game data and no login.
 */
#include "services/player/client_settings.h"
#include "services/player/rewards/reward_item.h"
#include "tests/services/player_session.h"

#include <gmock/gmock.h>

namespace tidelark {

namespace {

using testing::ElementsAre;

class FishServiceTest : public PlayerSession {
protected:
    /// Replaces the first location with one that has these rods.
    void receiveRods(std::string_view rods) {
        // Starting from the sample location keeps its lures and their selected rod, so the rods
        // are all that changes.
        Json location = Json::parse(SAMPLE_USER)["Inventory"]["locations"]["location_1"];
        location.set("rods", Json::parse(rods));
        applyDelta(fmt::format(R"({{"updatedUserLocations": [{}]}})", location.toString()));
    }
    // Looked up at each call, since a delta may put another location object in place.
    Ref<UserLocation> lake() { return fishService->getUserLocation(user(), "location_1"); }
};

// Empty client settings stand for a player whose first lures have not been marked. The service
// marks them and saves newLuresLoc1Done with them.
TEST_F(FishServiceTest, TheFirstLoginLinksTheInventoryAndMarksItsLuresNew) {
    logIn(R"({"clientSettings": {}})");
    const Json saved = answer("UpdateClientSettingsCommand")["settings"];
    EXPECT_EQ(saved["newLureInstances"].toString(), R"(["fish_1_2","fish_1_1"])");
    EXPECT_EQ(saved["newLuresLoc1Done"], true);

    const auto rod = fishService->getSelectedUserRod(user());
    EXPECT_EQ(rod->comboBonusBoostPct, 10);
    EXPECT_EQ(rod->userLocation()->locationConfig->locationLevel, 1);
    EXPECT_EQ(fishService->getSelectedUserLure(user())->instancesNeededToFullyMaxOutUpgrades(), 11);
    EXPECT_TRUE(fishService->getGenericLureForLocation(user(), "location_1")->isFullyUpgraded());
    // The fish are ordered by number. As text, fish_1_10 would come before fish_1_2 and not be
    // last.
    EXPECT_EQ(fishService->getFishForLocation(lake()->locationConfig).back()->id, "fish_1_10");
}

TEST_F(FishServiceTest, ANewLocationMarksItsLuresAndAKnownOneItsNewRods) {
    logIn();
    const auto oldRod = fishService->getSelectedUserRod(user());
    // A location new to the player has its lures marked but not its rods, so rod_r is missing from
    // newRods below.
    applyDelta(R"({"updatedUserLocations": [{"locationId": "location_2", "level": 2, "selectedLureId": "fish_2_1",
        "lures": {"fish_2_1": {"fishId": "fish_2_1", "level": 1, "selectedRodId": "rod_r"}}, "rods": [{"id": "rod_r", "level": 1}]}]})");
    // This location is known, so its rods are compared with those held: rod_a merely rises to
    // level 2, and rod_b is marked as new. Each of the two deltas saves the settings once, hence
    // the two answers.
    receiveRods(R"([{"id": "rod_a", "level": 2}, {"id": "rod_b", "level": 1}])");
    EXPECT_THAT(user()->clientSettings->newLureInstances, ElementsAre("fish_2_1"));
    EXPECT_THAT(user()->clientSettings->newRods, ElementsAre("rod_b"));
    answer("UpdateClientSettingsCommand");
    answer("UpdateClientSettingsCommand");
    EXPECT_EQ(fishService->getSelectedUserRod(user())->level, 2);
    // A rod taken before the location was replaced must still lead to the current one, not to the
    // object it came from.
    EXPECT_EQ(oldRod->userLocation(), lake());

    const auto events = record<UserLocationsUpdatedEvent>();
    const auto selected = fishService->selectLocation(user(), "location_2");
    answer("SetFishingLocationCommand");
    EXPECT_EQ(await(selected)->selectedUserLure->selectedUserRod, fishService->getSelectedUserRod(user()));
    // The event carries both locations, not just the one selected.
    EXPECT_EQ(events->at(0).userLocations.size(), 2u);
    EXPECT_EQ(user()->inventory->highestLocationLevelUnlocked(), 2);
}

// Puts entries that match nothing the player holds ahead of good ones in the same delta. The good
// ones must still be applied and the others must add nothing.
TEST_F(FishServiceTest, UnknownEntriesOfADeltaDoNotStopTheRest) {
    logIn();
    const auto rodEvents = record<UserRodsUpdatedEvent>();
    applyDelta(
        R"({"updatedUserLures": [{"fishId": "nessie"}, {"fishId": "fish_2_1"}, {"fishId": "fish_1_2", "level": 2, "selectedRodId": "rod_a"}],
        "updatedUserRods": [{"id": "stray", "level": 1}, {"id": "rod_a", "level": 9}], "inventoryBoosts": {"luck": 4}})");
    EXPECT_EQ(fishService->getSelectedUserLure(user())->lureUpgradeConfig->level, 2);
    EXPECT_EQ(fishService->getSelectedUserRod(user())->level, 9);
    EXPECT_EQ(lake()->lures.size(), 2u);
    EXPECT_EQ(user()->inventory->rods.size(), 1u);
    // The event repeats the delta's rods as they came, "stray" included, although the inventory
    // still holds one.
    EXPECT_EQ(rodEvents->at(0).userRods.size(), 2u);
    EXPECT_EQ(toJsonText(user()->inventory->boosts), R"({"luck":4})");
    EXPECT_TRUE(openCommands().empty());
}

TEST_F(FishServiceTest, RodChoices) {
    logIn();
    receiveRods(R"([{"id": "c3", "level": 3, "rarity": "common"}, {"id": "r1", "level": 1, "rarity": "rare"},
        {"id": "r2", "level": 2, "rarity": "rare", "perksPerSlot": ["weight_ovr", "luck_rarity", "bigger_ovr"],
         "perkValues": {"weight_ovr": 1, "luck_rarity": 2, "bigger_ovr": 3}},
        {"id": "g9", "level": 1}, {"id": "g10", "level": 1}, {"id": "m2", "level": 2, "rarity": "mythical"}])");
    using enum RarityType;
    // The fish's own rarity comes first and then the level, so r2 beats r1; rods without a rarity
    // count as generic. Epic and legendary have no rod here, and both fall to the mythical m2.
    for (const auto& [rarity, rodId] :
         {std::pair{generic, "g9"}, {common, "c3"}, {rare, "r2"}, {epic, "m2"}, {legendary, "m2"}}) {
        const auto fish = makeRef<Fish>();
        fish->rarity = rarity;
        EXPECT_EQ(fishService->getBestRodForFish(lake(), fish)->id, rodId);
    }
    std::vector<std::string> tradeIns;
    for (const auto& rod : fishService->getEligibleUserRodsForTradeIn(user(), "r1")) tradeIns.push_back(rod->id);
    // Of the rods, g10 and g9 are offered for r1, in the reverse of the order in which they were
    // received.
    EXPECT_THAT(tradeIns, ElementsAre("g10", "g9"));
    EXPECT_EQ(fishService->getUserRod(user(), "r2")->getPerkValue(RodPerkType::luck_rarity), 2);
    // r2 is at level 2 and the perk sits in the third slot, so it has no value yet, although
    // perkValues holds 3 for it. The second slot's perk does count.
    EXPECT_FALSE(fishService->getUserRod(user(), "r2")->getPerkValue(RodPerkType::bigger_ovr));
}

// An open cast exists from the castResults delta until the delta that sets its value to null.
// Keeping, hooking again and losing a fish are refused outside that span.
TEST_F(FishServiceTest, ACastIsOpenFromItsResultsUntilTheyAreCleared) {
    logIn();
    EXPECT_EQ(fishService->keepFish(false, 100).error().message(), "do not have any cast results to keep");
    // The command is answered without any castResults, so the cast must fail instead of waiting or
    // giving nothing.
    const auto empty = fishService->cast("location_1", {}, nullptr);
    EXPECT_EQ(answer("CastCommand").toString(), R"({"locationId":"location_1","boosts":[]})");
    EXPECT_THROW(await(empty), Exception);

    const auto duel = makeRef<H2HCastContext>();
    duel->lureId = "fish_1_2";
    duel->matchId = "m";
    const auto cast = fishService->cast("location_1", {BoostType::luck}, duel);
    // The results come in the delta beside the reply, whose own body is empty.
    const Json params = answer("CastCommand", "{}", R"({"castResults": {"value": [{"fishId": "fish_1_2"}]}})");
    EXPECT_EQ(params["context"].toString(), R"({"lureId":"fish_1_2","matchId":"m","type":"H2HCastContext"})");
    await(cast);

    const auto kept = fishService->keepFish(true, 120.5f);
    EXPECT_EQ(answer("KeepFishCommand", "{}", R"({"castResults": {"value": null}})").toString(),
              R"({"useInstantCatch":true,"reelBonus":120.5})");
    await(kept);
    EXPECT_TRUE(fishService->reHook().isRejected() && fishService->lostFish(true).isRejected());
}

TEST_F(FishServiceTest, Formulas) {
    loadGameData();
    const auto result = makeRef<CastResult>(CastResult{.points = 100, .rodLevel = 1});
    // Half a reel gives half the points and a tenth more: 50 + 5 = 55. Above 100 the bonus is not
    // simply what the points gain: at 300 it is 50, while the points rise from 100 to 130.
    for (const auto& [reelBonus, points, bonus] :
         {std::tuple{50.f, 55, 10}, {100, 110, 10}, {150, 120, 20}, {300, 130, 50}}) {
        EXPECT_EQ(fishService->getAdjustedPoints(result, reelBonus), points);
        EXPECT_EQ(fishService->getBonusPoints(result, reelBonus), bonus);
    }
    // Rod level 3 adds nothing at this reel, and halves round to the even number: 2.5 becomes 2
    // and 3.5 becomes 4.
    for (const auto& [points, halved] : {std::pair{5, 2}, {7, 4}})
        EXPECT_EQ(fishService->getAdjustedPoints(makeRef<CastResult>(CastResult{.points = points, .rodLevel = 3}), 50),
                  halved);

    EXPECT_EQ(fishService->getAverageFishWeight("fish_1_2", 1), 2.7f);
    EXPECT_EQ(fishService->getMaxLurePower("fish_1_2", 1), 3);
    EXPECT_EQ(fishService->getNextLevelFishWeightIncrease("fish_1_2", 1), 0.75f);
    // Level 3 is the last, so the increase is 0 rather than an error.
    EXPECT_EQ(fishService->getNextLevelFishWeightIncrease("fish_1_2", 3), 0);
    EXPECT_EQ(
        fishService->debug_getLureCastDetails(nullptr, "fish_1_2", 1, {BoostType::weight, BoostType::luck}).ToCSV(),
        "3.00,3.70,3.35,2.00,4.00,3.00");
    EXPECT_EQ(fishService->getLureUpgradeCoinCost("fish_1_2", 2), 225);
    EXPECT_EQ(fishService->getLureUpgradeCoinCost("fish_2_1", 2), 199);
}

TEST_F(FishServiceTest, TheCatchBookIsMergedAndOffersItsLowestUnclaimedStar) {
    // The stars are listed out of order to show that the service sorts them, and "0" has no stars.
    loadGameData(
        R"({"fishStarRewards": {"common": {"3": {"stars": 3}, "0": {}, "2": {"stars": 2}, "1": {"stars": 1}}}})");
    logIn(R"({"fishCollection": {"fishStats": {"1": {"fish_1_10": {"maxStars": 4}}}}})");
    const auto book = user()->fishCollection;
    EXPECT_FALSE(fishService->getNextAvailableFishStarRewardItem(user(), "fish_1_2"));

    const auto events = record<UserFishCollectionUpdatedEvent>();
    // Stars 1 and 3 are claimed and 3 are reached, so 2 is the next on offer. With the 4 stars of
    // fish_1_10 the location has 4 + 3 = 7, which reaches a reward at 7 but not one at 8.
    applyDelta(R"({"updatedFishCollectionStats": {"1": {"fish_1_2": {"maxStars": 3, "starRewardsClaimed": [1, 3]}}}})");
    EXPECT_EQ(fishService->getNextAvailableFishStarRewardItem(user(), "fish_1_2")->stars, 2);
    EXPECT_EQ(fishService->getRewardsForFish(user(), "fish_1_2").back()->stars, 3);
    EXPECT_TRUE(book->hasLocationRewardToClaim(1, 7));
    EXPECT_FALSE(book->hasLocationRewardToClaim(1, 8));

    // `book` was taken before both deltas and still shows the claim, so the merge changes the held
    // object. This delta brings no fish, hence the last event's empty stats.
    applyDelta(R"({"updatedLocationStarClaimedRewards": {"1": [7]}})");
    EXPECT_FALSE(book->hasLocationRewardToClaim(1, 7));
    ASSERT_EQ(events->size(), 3u);
    EXPECT_TRUE(events->back().updatedFishCollectionStats.empty());
}

} // namespace

} // namespace tidelark
