/*
 * Opens a screen behind the full-screen transition at normal and at half game speed, and measures
 * in real time how long its loading is held back.
 */
#include "engine/runtime/frame_time.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_full_screen_transition_controller.h"

namespace tidelark {
namespace {

class TransitionOverlay : public BootedGame {
protected:
    // The time scale is global and would otherwise stay at a half for the tests that follow.
    void TearDown() override { Time::timeScale = 1; }
};

TEST_F(TransitionOverlay, AScreenBehindItLoadsOnlyOnceItHasBeenUpForHalfASecondOfGameTime) {
    boot();
    ASSERT_TRUE(findComponent<UIFullScreenTransitionController>(Include::Inactive));
    for (const float scale : {1.0f, 0.5f}) {
        Time::timeScale = scale;
        const double begun = Time::preciseUnscaledTime();
        const auto opened =
            SceneUtils::LoadSceneAsyncAndShow<UILocationSelectController>("ui_locationSelect", {}, true);
        ASSERT_TRUE(runUntil([] { return bool(findComponent<UILocationSelectController>(Include::Inactive)); }));
        const double waited = Time::preciseUnscaledTime() - begun;
        // At scale 1 the wait must lie between 0.5 and 1.1 real seconds, at scale 0.5 between 1.0
        // and 1.6.
        EXPECT_GE(waited, 0.5 / scale);
        EXPECT_LT(waited, 0.5 / scale + 0.6);

        const auto screen = await(opened);
        ASSERT_TRUE(screen);
        screen->Dismiss();
        // Both must be gone before the next round, or its search would find the old screen at
        // once.
        ASSERT_TRUE(runUntil([] {
            return !findComponent<UILocationSelectController>() &&
                   !findComponent<UIFullScreenTransitionController>(Include::Inactive)->IsShowing;
        }));
    }
}

} // namespace
} // namespace tidelark
