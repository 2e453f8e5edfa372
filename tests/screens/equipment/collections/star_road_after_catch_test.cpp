/*
 * Trims the cached catalogue to two species for one location, catches one of them on the host and
 * opens the star road screen that follows a catch. Its neighbour cells must then show the two
 * species once each and leave the spare cell hidden. The order matters: catalogue first, then the
 * star snapshot, the catch and the screen.
 */
#include "core/startup/service_locator.h"
#include "gameplay/collections/collections_manager.h"
#include "screens/equipment/collections/collection_fish_controller.h"
#include "screens/equipment/collections/ui_star_road_post_game_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

using StarRoadAfterACatch = BootedGame;

TEST_F(StarRoadAfterACatch, ALocationWithFewerFishThanCellsShowsEachOnceAndHidesTheRest) {
    boot();
    // Heron Lake keeps two species of those its catch book counts.
    auto& fish = cachedGameData()->fish;
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns and
    // steps forward only when the entry stays.
    for (auto entry = fish.begin(); entry != fish.end();) {
        const auto& species = *entry->second;
        // Generic fish and those of other locations are kept, since they are not among the species
        // counted for this catch book.
        const bool counted = species.locationId == "location_1" && species.rarity != RarityType::generic;
        if (counted && species.id != "fish_1_2" && species.id != "fish_1_3") entry = fish.erase(entry);
        else ++entry;
    }
    // The snapshot has to come before the catch, or it would already include the stars that the
    // catch brings.
    CollectionsManager::instance()->saveOriginalSnapshot(1);
    // The next fish is fixed before the cast, so the catch is one of the two species left.
    host->forceNextFish("fish_1_2", 3);
    await(getService<FishServiceApi>()->cast("location_1", {}, {}));
    await(getService<FishServiceApi>()->keepFish(false, 0));
    runFrames(3);

    const auto screen =
        await(SceneUtils::LoadSceneAsyncAndShow<UIStarRoadPostGameController>("ui_modalMenu_collections_starRoad"));
    ASSERT_TRUE(screen);
    screen->onContinue();
    runFrames(2);

    std::vector<std::string> shown;
    int hidden = 0;
    // Inactive cells are included because the hidden one would otherwise be missing from the
    // search and the count below would stay at zero.
    for (const auto& cell : screen->node()
                                ->findDescendant("Neighbours")
                                ->getComponentsInChildren<CollectionFishController>(Include::Inactive)) {
        if (cell->node()->activeSelf()) shown.push_back(cell->GetFishData()->id);
        else ++hidden;
    }
    // The order of the cells is compared as well as their content, and a species shown twice would
    // make the list too long.
    EXPECT_EQ(shown, (std::vector<std::string>{"fish_1_2", "fish_1_3"}));
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace tidelark
