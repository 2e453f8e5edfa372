/*
 * Boots the whole game, has the host force particular catches, and checks what the collections
 * manager makes of them. A snapshot is saved before each catch, and new fish, earned stars and the
 * star road's rows are worked out as the difference from it. Milestones are claimed against the
 * same host.
 */
#include "core/startup/service_locator.h"
#include "gameplay/collections/collections_manager.h"
#include "screens/common/widgets/star_road_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"

namespace tidelark {
namespace {

class Collections : public BootedGame {
protected:
    void SetUp() override { boot(); }

    static CollectionsManager& manager() { return *CollectionsManager::instance(); }
    static Ref<FishingLocation> lake() { return getService<FishServiceApi>()->getFishingLocationConfig(1); }

    void catchFish(std::string_view fishId, int stars) {
        // The snapshot has to come before the cast, or the catch would already be in it and no
        // change would show. The frames at the end give the manager time to take in the kept fish.
        manager().saveOriginalSnapshot(1);
        host->forceNextFish(fishId, stars);
        await(getService<FishServiceApi>()->cast("location_1", {}, {}));
        await(getService<FishServiceApi>()->keepFish(false, 0));
        runFrames(3);
    }
};

TEST_F(Collections, TellsWhatACatchChanged) {
    catchFish("fish_1_2", 3);
    EXPECT_EQ(manager().getNewFishSinceSnapshot(), std::vector<std::string>{"fish_1_2"});

    catchFish("fish_1_2", 5);
    EXPECT_TRUE(manager().collectionsUpdated);
    EXPECT_TRUE(manager().getNewFishSinceSnapshot().empty());
    // From 3 stars to 5 earns 2. The species was already caught, so it isn't new, and the snapshot
    // still holds the 3 from before the catch.
    EXPECT_EQ(manager().getStarsEarnedSinceSnapshot(), 2);
    EXPECT_EQ(manager().getLatestCollectionSnapshot()->getFishStats("fish_1_2")->maxStars, 3);

    // Four stars don't beat the best of 5, so the collection stays as it was and the flag must be
    // down again.
    catchFish("fish_1_2", 4);
    EXPECT_FALSE(manager().collectionsUpdated);
}

TEST_F(Collections, LaysTheRoadOutFromTheTopDown) {
    cachedGameData()->locationStarRewards[1] = {makeRef<LocationStarRewardItem>(1, 10),
                                                makeRef<LocationStarRewardItem>(1, 5)};
    catchFish("fish_1_2", 3);
    catchFish("fish_1_3", 4);

    const auto rows = starRoadRows(lake(), manager().getOriginalCollectionSnapshot());
    ASSERT_EQ(rows.size(), 5u);
    const auto upper = as<LocationRewardScrollModel>(rows[0]);
    const auto lower = as<LocationRewardScrollModel>(rows[2]);
    // The snapshot holds 3 stars and the second catch makes 7. The lower milestone spans 0 to 5,
    // so 3 were there and 2 are new; the upper spans 5 to 10, so none were there and 2 are new.
    EXPECT_EQ(std::tuple(lower->numStars(), lower->originalStars(), lower->newStars()), std::tuple(5, 3, 2));
    EXPECT_EQ(std::tuple(upper->numStars(), upper->originalStars(), upper->newStars()), std::tuple(5, 0, 2));
    EXPECT_NE(lower->template_, upper->template_);
    EXPECT_TRUE(upper->emptyRowModel == rows[1]);
    // Five rows in all: two for each of the two milestones, then the caps at the bottom.
    EXPECT_TRUE(is<LocationCapsScrollModel>(rows[4]));
    // With no snapshot to compare with, there is no gain to animate.
    EXPECT_TRUE(as<LocationRewardScrollModel>(starRoadRows(lake())[0])->skipAnimation);

    cachedGameData()->locationStarRewards.erase(1);
    // Without milestones a single row is left, and there is nothing to claim.
    EXPECT_EQ(starRoadRows(lake()).size(), 1u);
    EXPECT_FALSE(manager().hasUnclaimedRewards(lake()));
}

TEST_F(Collections, ClaimsAMilestoneOnceItIsReached) {
    const auto milestone = manager().getLocationRewards(lake()).front();
    EXPECT_TRUE(manager().claimReward(lake(), milestone).isResolved()) << "Not reached, so nothing is sent";

    // Uses the milestone's points as the star count of one fish, so the first milestone must ask
    // for no more stars than a fish can have.
    catchFish("fish_1_2", milestone->starPoints);
    EXPECT_TRUE(manager().hasUnclaimedRewards(lake()));
    await(manager().claimReward(lake(), milestone));
    EXPECT_FALSE(manager().hasUnclaimedRewards(lake()));
    EXPECT_TRUE(manager().claimReward(lake(), milestone).isResolved()) << "Claimed, so nothing is sent";
}

} // namespace
} // namespace tidelark
