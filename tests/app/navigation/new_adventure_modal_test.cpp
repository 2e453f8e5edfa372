/*
 * Opens the modal that announces new adventures while three are running, and lets one expire while
 * it is on screen. Two presses of continue must then close it, with the expired one left out of
 * the seen list in the client settings. That same list decides what a later refresh reports as
 * new.
 */
#include "core/time/time_util.h"
#include "screens/common/game_ui_utils.h"
#include "screens/competition/adventures/new_adventure_modal_controller.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class NewAdventures : public BootedGame {
protected:
    static Ref<UserAdventure> start(const std::string& id) {
        const auto adventure = makeRef<UserAdventure>();
        adventure->instanceId = id;
        adventure->expirationTime = TimeUtil::now() + Duration::fromHours(5);
        adventure->config = makeRef<AdventureConfig>();
        return loggedInUser()->adventures->activeAdventures[id] = adventure;
    }
};

TEST_F(NewAdventures, AreAnnouncedOnceAndSkippedWhenTheyEndMeanwhile) {
    boot();
    loggedInUser()->adventures = makeRef<AdventureUserData>();
    start("first");
    const auto ending = start("ending");
    start("last");

    const auto modal = await(SceneUtils::LoadSceneAsyncAndShow<NewAdventureModalController>(
        "ui_modal_newAdventure", makeRef<GenericModalSetupData>()));
    // Expired only after the modal has loaded, so the modal must drop it while stepping: three
    // adventures less this one leave two presses.
    ending->expirationTime = TimeUtil::now();
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(modal);
        modal->onContinuePressed();
        runSeconds(1);
    }
    EXPECT_FALSE(modal);
    EXPECT_FALSE(clientSettings().adventuresSeen.contains("ending"));

    start("later");
    // "first" and "last" were shown and "ending" is over, so "later" alone is new. This call also
    // records it, which is why the next one returns nothing.
    EXPECT_EQ(GameUIUtils::refreshNewAdventures(), std::vector<std::string>{"later"});
    EXPECT_TRUE(GameUIUtils::refreshNewAdventures().empty());
}

} // namespace
} // namespace tidelark
