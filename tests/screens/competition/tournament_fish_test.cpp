// A tournament fish's equip action stops where the location cannot be reached.
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/text/label.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/competition/tournaments/tournament_fish_item_controller.h"
#include "screens/competition/tournaments/tournament_fish_row.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

class TournamentFish : public BootedGame {
protected:
    void SetUp() override { boot(); }
};

TEST_F(TournamentFish, EquipAtALockedLocationExplainsItAndSelectsNothing) {
    const auto fishService = getService<FishServiceApi>();
    const auto fish = fishService->getFish("fish_2_2");
    // The test depends on the location still being locked; if it were open, the equip would go
    // through and the checks below would mean nothing.
    ASSERT_FALSE(fishService->getUserLocation(loggedInUser(), fish->locationId)) << "A beginner has not reached it";
    const auto before = FishingGameManager::instance()->GetCurrentLure();

    int equipped = 0;
    auto tile = makeRef<TournamentListViewModel>();
    // Counts how often the tournament list is told of an equip; the fish model leads to it through
    // tournamentViewModel.
    tile->onFishEquipped = {noOwner, [&](Ref<TournamentListViewModel>) { ++equipped; }};
    auto model = makeRef<TournamentFishViewModel>();
    model->fish = fish;
    // As if the lure had been granted, so that nothing but the location stands in the way.
    model->userLure = makeRef<UserLure>(UserLure{.fishId = fish->id, .level = 1});
    model->tournamentViewModel = tile;
    // Created on its own from the template, without the tournament screen around it.
    const auto controller = instantiateYaml("use: tournament_fish")->getComponent<TournamentFishItemController>();
    controller->setData(model);

    // A selection that reached the server would use this up.
    host->faults().failCommands["SetLureCommand"] = "UNKNOWN";
    // The press returns before its work is done, so the test waits for the alert to appear.
    controller->onEquipPress();
    ASSERT_TRUE(runUntil([] { return bool(findComponent<UISceneGenericModalController>()); }));
    // Leaves time for a selection sent beside or after the alert to reach the server, where it
    // would be noticed.
    runSeconds(2);

    // The prepared failure is still there, so no lure command arrived. The equip count and the
    // current lure confirm the same on the game's side.
    EXPECT_TRUE(host->faults().failCommands.contains("SetLureCommand"));
    EXPECT_EQ(equipped, 0);
    EXPECT_EQ(FishingGameManager::instance()->GetCurrentLure(), before);
    // The press must not leave the input locked once the alert is up, or the player could not
    // close it.
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
    // Looks through the alert's labels instead of a fixed one, so the test does not depend on
    // whether the title or the body names the place.
    bool named = false;
    for (const auto& label : findComponent<UISceneGenericModalController>()->node()->getComponentsInChildren<Label>())
        named |= label->text().find("Amber River") != std::string::npos;
    EXPECT_TRUE(named) << "The alert names the location";
}

} // namespace
} // namespace tidelark
