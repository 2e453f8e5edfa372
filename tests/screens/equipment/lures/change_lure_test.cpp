#include "core/startup/service_locator.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/navigation.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/recovery/reload_manager.h"

namespace tidelark {
namespace {

class ChangeLure : public BootedGame {
protected:
    void SetUp() override {
        boot();
        await(navigation().goToLureScreen());
        ASSERT_TRUE(runUntil([] { return UIChangeLureController::Instance()->IsShowing; }));
        runSeconds(1);
    }

    /// Another lure comes in under half a second after the last, and waits for its turn.
    static void highlightTwoInARow() {
        const auto fish = getService<FishServiceApi>();
        FishingGameManager::instance()->SetHighlightedFish(fish->getFish("fish_1_2"));
        FishingGameManager::instance()->SetHighlightedFish(fish->getFish("fish_1_3"));
    }

    [[nodiscard]] bool restart() {
        return runUntil([] { return !StartupManager::gameReady(); }) && finishBoot();
    }
};

// The screen goes with every other node, so the lure that waited has nowhere to be shown.
TEST_F(ChangeLure, ALureStillWaitingWhenTheGameRestartsIsNotShown) {
    highlightTwoInARow();
    ReloadManager::reloadNextFrame("lost");
    ASSERT_TRUE(restart());
}

} // namespace
} // namespace tidelark
