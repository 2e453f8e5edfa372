/*
 * Checks describeChanges, which compares two copies of a player's record and answers an object
 * holding the parts that differ. Both tests build the same small record twice with user(), change
 * one place in the second copy and compare the whole answer, so a member too many fails a case
 * just as a missing one does. The first test covers lists and a member that was merely looked up,
 * the second the parts that are sent whole and the cast results.
 */
#include "server/game/sideband.h"

#include <gtest/gtest.h>

#include <functional>

namespace tidelark::server {
namespace {

Json rod(std::string_view id, int level) {
    return {{"id", id}, {"level", level}};
}

Json grant(std::string_view id) {
    return {{"grantId", id}, {"reason", "tournamentComplete"}};
}

// Two rods and two grants, so that a case can change one of a pair and leave the other alike: with
// r1 at level 2, the answer must name r1 and leave out r2.
Json user() {
    Json lake{{"locationId", "lake"}, {"rods", Json::array({rod("r1", 1), rod("r2", 1)})}, {"lures", Json::object()}};
    return {{"Inventory", {{"locations", {{"lake", lake}}}}},
            {"rewards", {{"rewardsToClaim", Json::array({grant("g1"), grant("g2")})}}},
            {"ftueStages", Json::array({"chanceGrant"})}};
}

// Lists that keep their length while an item changes, and members that read as null, which compare as missing.
TEST(SidebandTest, TellsWhatChangedAndNothingOfRecordsAlike) {
    const struct {
        const char* name;
        std::function<void(Json&)> change;
        Json sideband;
    } cases[] = {
        {"a location looked up that the player has not", [](Json& after) { after["Inventory"]["locations"]["river"]; },
         Json::object()},
        {"a rod upgraded in place",
         [](Json& after) { after.atPath("Inventory.locations.lake.rods.0")["level"] = 2; },
         {{"updatedUserRods", Json::array({rod("r1", 2)})}}},
        {"a grant claimed and another given",
         [](Json& after) { after["rewards"]["rewardsToClaim"] = Json::array({grant("g2"), grant("g3")}); },
         {{"rewardsAdded", Json::array({grant("g3")})}, {"rewardGrantIdsRemoved", Json::array({"g1"})}}},
        {"a tutorial stage in place of another",
         [](Json& after) { after["ftueStages"] = Json::array({"firstCast"}); },
         {{"updatedFtueStages", Json::array({"firstCast"})}}},
    };
    const auto before = user();
    for (const auto& [name, change, sideband] : cases) {
        // A fresh copy for each case, so that no change carries over into the next.
        auto after = user();
        change(after);
        EXPECT_EQ(describeChanges(before, after), sideband) << name;
    }
}

// Each part of the record that travels whole goes out under its own member, as the client reads it.
TEST(SidebandTest, SendsEachWholePartUnderItsMember) {
    // The member cannot be worked out from the path (level goes out as userLevel, h2h as
    // h2HUserData), so each pair is written out.
    const std::pair<const char*, const char*> parts[] = {
        {"wallet", "wallet"},
        {"level", "userLevel"},
        {"store", "store"},
        {"Inventory.boosts", "inventoryBoosts"},
        {"fish.instantCatch", "instantCatch"},
        {"fish.dailyCatchLimit", "dailyCatchLimit"},
        {"fish.lastCastBoosts", "lastCastBoosts"},
        {"fishCollection.locationStarRewardsClaimed", "updatedLocationStarClaimedRewards"},
        {"mysteryBox", "mysteryBoxUserData"},
        {"prizeWheel", "prizeWheelUserData"},
        {"lureSchool", "lureSchool"},
        {"rewards.passiveBonuses", "passiveBonuses"},
        {"targetedAdsConsentState", "targetedAdsConsentState"},
        {"messagingUserStates", "messagingUserState"},
        {"messages", "messages"},
        {"referrals", "referralUserData"},
        {"gift", "giftUserData"},
        {"tournament", "tournamentUserData"},
        {"achievements", "achievements"},
        {"adventures", "adventures"},
        {"rewardSeason", "rewardSeason"},
        {"watchAndEarn", "watchAndEarnUserData"},
        {"match", "matchUserData"},
        {"h2h", "h2HUserData"},
    };
    const auto before = user();
    for (const auto& [path, member] : parts) {
        auto after = user();
        // None of these paths exists in user(), so each case tests a part that appears where
        // nothing was.
        after.atPath(path) = Json{{"changed", true}};
        EXPECT_EQ(describeChanges(before, after), (Json{{member, Json{{"changed", true}}}})) << path;
    }
    auto after = user();
    // Cast results go out inside an object, under value, unlike the parts above.
    after["fish"]["castResults"] = Json::array({Json{{"fishId", "fish_1_2"}}});
    EXPECT_EQ(describeChanges(before, after).dump(), R"({"castResults":{"value":[{"fishId":"fish_1_2"}]}})");
}

} // namespace
} // namespace tidelark::server
