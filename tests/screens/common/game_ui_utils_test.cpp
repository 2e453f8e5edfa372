/*
 * Covers the pictures chosen for packs, the prompts that navigation may or may not show, where
 * links lead, and the lure screen's lock on input. All but the picture test run in a booted game.
 * Navigation answers with tasks: a test awaits one to let the game run until it ends, calls `done`
 * to let it go on unattended, or checks that it has resolved at once because there was nothing to
 * show.
 */
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/phone/link_opener.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/navbar/ui_navbar_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "social/links/deep_linking_service.h"
#include "tests/app/booted_game.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {
namespace {

TEST(CasePictures, FollowThePacksId) {
    // The id's last part usually names the picture, but the lure pack ending in 3 is the giant
    // one. In the first rod case only 3 has a number above zero and gives "rods_3". In the second
    // 1 has one too, and the id's "gold" decides.
    const std::pair<std::string, std::string> cases[] = {
        {GameUIUtils::getResourcePathForBoost("pack.boosts.gold"), "boosts_gold"},
        {GameUIUtils::getResourcePathForLurePack("pack.lures.silver"), "lures_silver"},
        {GameUIUtils::getResourcePathForLurePack("pack.lures.3"), "lures_giant"},
        {GameUIUtils::getResourcePathForRodPack("pack.rods.gold", {{1, 0}, {3, 2}}), "rods_3"},
        {GameUIUtils::getResourcePathForRodPack("pack.rods.gold", {{1, 1}, {3, 2}}), "rods_gold"},
    };
    for (const auto& [path, picture] : cases) EXPECT_EQ(path, "Images/TackleBoxes/ui_tackleBox_" + picture);
    // An id of another form gives an empty path and not a picture that does not exist.
    EXPECT_EQ(GameUIUtils::getResourcePathForBoost("gold"), "");
}

class Prompts : public BootedGame {
protected:
    void SetUp() override { boot(); }
};

TEST_F(Prompts, RateUsNeedsAUsableThresholdAndCoolsDown) {
    auto& settings = cachedGameData()->settings;
    // A threshold that is no number holds the prompt back, and no cooldown starts.
    settings["rateUsMinFishCaughtRequired"] = "many";
    EXPECT_TRUE(navigation().showRateUsModalIfAllowed().isResolved());
    EXPECT_FALSE(clientSettings().rateUsCooldown);

    settings["rateUsMinFishCaughtRequired"] = "0";
    // An unreadable cooldown falls back to 24 hours. The threshold of 0 lets a player without any
    // fish through.
    settings["rateUsCooldownInHours"] = "soon";
    navigation().showRateUsModalIfAllowed().done();
    // The cooldown is already set although nobody awaited the prompt. The tolerance of 0.01 hours
    // is 36 seconds.
    EXPECT_NEAR((clientSettings().rateUsCooldown.value() - TimeUtil::now()).totalHours(), 24, 0.01);
    EXPECT_TRUE(navigation().showRateUsModalIfAllowed().isResolved());
}

TEST_F(Prompts, AConsentQuestionThatCannotBeAskedFailsAndLeavesTheStopwatchRunning) {
    const auto user = loggedInUser();
    // Without a consent state there is nothing to ask, so the call resolves at once.
    user->targetedAdsConsentState.reset();
    EXPECT_TRUE(navigation().showTargetedAdsModalIfNeeded(user).isResolved());

    user->targetedAdsConsentState = makeRef<TargetedAdsConsentState>();
    user->targetedAdsConsentState->requiresGDPRModal = true;
    // Replaces the modal's scene with one that has no nodes, so it loads but holds no question to
    // show.
    Scenes::define("ui_modal_privacyAndTerms", {noOwner, [] { return std::vector<Ref<Node>>(); }});
    // Has to come before the prompt, so that the measurement read below covers only what happens
    // from here on.
    TimingManager::reset();
    EXPECT_THROW(await(navigation().showTargetedAdsModalIfNeeded(user)), NonFatalException);
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
    runSeconds(2);
    // A stopwatch halted by the failure would miss the 2 seconds just run. The bound of 1900
    // milliseconds leaves some room for timing.
    EXPECT_GT(TimingManager::stop("end")->results.back().miliseconds, 1900);
}

TEST_F(Prompts, LinksGoToTheBrowserOrIntoTheGame) {
    EXPECT_EQ(navigation().loadHyperlink("").error().message(), "Link is null or empty.");

    // The scheme is recognised in capitals, and the address is passed on with its case unchanged.
    EXPECT_TRUE(navigation().loadHyperlink("HTTPS://example.com/News").isResolved());
    EXPECT_EQ(currentPhone().callsOf("LinkOpener.open").at(0).at(0), "HTTPS://example.com/News");

    // A link without a web scheme goes to the deep linking service. The two differ in the level
    // that is left after three frames.
    for (const auto& [link, levelAfterwards] : {std::pair("mainmenu", 1), std::pair("rewards", 0)}) {
        EXPECT_TRUE(navigation().loadHyperlink(link).isResolved());
        runFrames(3);
        EXPECT_EQ(getService<DeepLinkingServiceApi>()->getDeepLinkDescription()->level, levelAfterwards) << link;
    }
}

class Navigation : public BootedGame {
protected:
    /// Opens the lures past their tutorials and waits until their way down through the surface is over.
    void openTheLures() {
        boot();
        // The stages must be in place before `restoreProgress` takes them up.
        loggedInUser()->ftueStages = {"castAndLureTutorialComplete", "upgradeAndEquipLureTutorialComplete"};
        FTUEManager::instance()->restoreProgress();
        await(navigation().goToLureScreen());
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(runUntil([] { return !luresHoldTheirLock(); }));
    }
    static bool luresHoldTheirLock() {
        return InputLockManager::instance()->hasLock(UIChangeLureController::LURE_TRANSITION_LOCK);
    }
};

TEST_F(Navigation, TheLuresOpenWithoutAGameModeOrAMenu) {
    boot();
    // Takes away the game mode, and the asserts make sure that no menu is there either.
    await(FishingGameManager::instance()->endCurrentGameMode());
    ASSERT_FALSE(FishingGameManager::getCurrentGameMode());
    ASSERT_FALSE(UIMainMenuController::Instance());

    // Nothing waits for the menu here, so the lures have to open even while it is still on its
    // way.
    navigation().loadMainMenu();
    await(navigation().goToLureScreen());
    EXPECT_TRUE(UIChangeLureController::Instance()->IsShowing);
}

// The lures take a lock for their way down through the surface and again for the way back up, and let it go
// themselves when that way is over, whoever takes over from them: here nobody does.
TEST_F(Navigation, TheLuresLetGoOfTheirLockOnceTheirWayUpIsOver) {
    openTheLures();

    // `done` lets the dismissal run on unattended, so the lock can be seen while it is held.
    UIChangeLureController::Instance()->DismissAsync().done();
    ASSERT_TRUE(luresHoldTheirLock());
    ASSERT_TRUE(runUntil([] { return !luresHoldTheirLock(); }));
    EXPECT_FALSE(FishingGameManager::instance()->waterTransitionActive);
    const auto menu = UIMainMenuController::Instance();
    // A menu that is absent and one that is hidden both show that nobody took over.
    EXPECT_FALSE(menu && menu->IsShowing);
}

// A full screen put up while the lures go covers their way up, which soon stops with the lake's camera until the
// screen goes: the lock must not wait with it, or the screen above would take no touch.
TEST_F(Navigation, TheLuresLetGoOfTheirLockBeneathAFullScreen) {
    openTheLures();

    UIChangeLureController::Instance()->DismissAsync().done();
    ASSERT_TRUE(luresHoldTheirLock());
    await(SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_collections"));
    runFrames(2);
    EXPECT_FALSE(luresHoldTheirLock());
    // The transition still counts as active, so it was not its end that released the lock.
    ASSERT_TRUE(FishingGameManager::instance()->waterTransitionActive);

    findComponent<UICollectionsController>()->DismissAsync().done();
    // With the screen gone the transition runs to its end, and it must not take the lock again on
    // the way.
    EXPECT_TRUE(runUntil([] { return !FishingGameManager::instance()->waterTransitionActive; }));
    EXPECT_FALSE(luresHoldTheirLock());
}

// The lures are seen over the world, which a full screen switches off: beneath one left up, their way down through
// the surface never ended, and its lock stayed. Here the rods are up, and in the second case the catch book over them.
class LuresOverFullScreens : public BootedGame, public testing::WithParamInterface<bool> {};

TEST_P(LuresOverFullScreens, CloseThemAndShow) {
    boot();
    loggedInUser()->ftueStages = {"castAndLureTutorialComplete", "upgradeAndEquipLureTutorialComplete"};
    FTUEManager::instance()->restoreProgress();
    navigation().loadMainMenu();
    // The rods are opened from the navbar, so it has to exist and the menu has to be showing
    // first.
    ASSERT_TRUE(runUntil([] {
        const auto menu = UIMainMenuController::Instance();
        return UINavbarController::Instance() && menu && menu->IsShowing;
    }));
    await(UINavbarController::Instance()->OnRodButtonPress());
    if (GetParam()) await(SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_collections"));
    runSeconds(1);
    const auto locks = InputLockManager::instance();
    // Starting without any lock means that one found after the lures have opened was left by what
    // follows.
    ASSERT_TRUE(runUntil([&] { return !locks->isLocked(); }));

    const auto setupData = makeRef<UIChangeLureController::SetupData>();
    setupData->fish = getService<FishServiceApi>()->getFish("fish_1_2");
    await(navigation().goToLureScreen(setupData), 20);
    EXPECT_TRUE(UIChangeLureController::Instance()->IsShowing);
    // Asks for any lock at all, so one left by the closed screens would show up too.
    EXPECT_TRUE(runUntil([&] { return !locks->isLocked(); }));
    EXPECT_FALSE(findComponent<UIRodsModalController>());
    // Says something only in the second case, as the catch book was never opened in the first.
    EXPECT_FALSE(findComponent<UICollectionsController>());
}

// Runs the test twice: false for the rods alone, true for the catch book over them.
INSTANTIATE_TEST_SUITE_P(Navigation, LuresOverFullScreens, testing::Bool());

} // namespace
} // namespace tidelark
