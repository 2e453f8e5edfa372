#include "gameplay/drivers/fishing_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/fishing/ready/ui_ready_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/tutorial/ui_welcome_scene_controller.h"
#include "services/player/lure_school/lure_school_records.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

/// A player who has just finished the tutorial: the rests so far showed its stand-in, so the menu has not loaded.
class RestMenu : public BootedGame {
protected:
    void SetUp() override {
        boot();
        loggedInUser()->ftueStages = {"castAndLureTutorialComplete", "upgradeAndEquipLureTutorialComplete"};
        FTUEManager::instance()->restoreProgress();
        if (const auto welcome = findComponent<UIWelcomeSceneController>()) await(welcome->DismissAsync());
    }

    static Handle<FishingGameModeBaseDriver> driver() {
        return as<FishingGameModeBaseDriver>(FishingGameManager::getCurrentGameMode());
    }
    static auto menus() { return findComponents<UIMainMenuController>(Include::Inactive); }
    static bool menuShowing() {
        return std::ranges::any_of(menus(), [](const auto& menu) { return menu->IsShowing; });
    }
    /// Begins the rest twice while its menu loads, as a screen closed just after the lake has loaded does.
    [[nodiscard]] bool restTwiceWhileTheMenuLoads() {
        driver()->GotoReadyState();
        // The ready screen shows first, and the menu starts to load right after it.
        if (!runUntil([] { return findComponent<UIReadyController>()->IsShowing; }) || !menus().empty()) return false;
        driver()->GotoReadyState();
        return runUntil(menuShowing) && runUntil([] { return !InputLockManager::instance()->isLocked(); });
    }
};

TEST_F(RestMenu, TheRestBegunAgainWhileItsMenuLoadsShowsOneMenuWhichTheCastPutsAway) {
    ASSERT_TRUE(restTwiceWhileTheMenuLoads());
    runSeconds(1);
    EXPECT_EQ(menus().size(), 1u);

    driver()->GotoCastState();
    runSeconds(1);
    EXPECT_FALSE(menuShowing());
}

// A tap that reaches the menu after the cast, as one left up over the bite took, leaves the bite be.
TEST_F(RestMenu, TheMenusDuelStartsOnlyFromTheRest) {
    // Past the lure school, which would keep duels shut.
    loggedInUser()->lureSchool->enabled = false;
    driver()->GotoReadyState();
    ASSERT_TRUE(runUntil(menuShowing));
    const auto menu = UIMainMenuController::Instance();
    driver()->GotoBiteState();
    runSeconds(1);
    menu->OnDuelPress();
    runSeconds(3);
    EXPECT_TRUE(is<BiteState>(GameStateManager::currentGameState()));
    EXPECT_FALSE(FishingGameManager::instance()->dualGameModeDriver());

    driver()->GotoReadyState();
    ASSERT_TRUE(runUntil(menuShowing));
    menu->OnDuelPress();
    EXPECT_TRUE(runUntil([] { return bool(FishingGameManager::instance()->dualGameModeDriver()); }));
}

// The ready screen outlives the rest's states: a refresh that reaches it later, as the menu's tutorial sends one when a
// screen hides, must not call into them.
TEST_F(RestMenu, TheReadyScreenRefreshedAfterTheStatesHaveGoneLeavesThemAlone) {
    driver()->GotoReadyState();
    ASSERT_TRUE(runUntil(menuShowing));
    const auto ready = findComponent<UIReadyController>(Include::Inactive);
    driver()->GotoBiteState();
    runSeconds(1);
    GameStateManager::instance()->Reset();
    runFrames();
    ASSERT_TRUE(ready && !ready->IsShowing);

    EXPECT_NO_THROW(ready->refreshFtueState(false));
    runSeconds(1);
    EXPECT_FALSE(ready->IsShowing);
}

} // namespace
} // namespace tidelark
