#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/drivers/fishing_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/navigation.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "screens/menu/settings/header_nav_settings_controller.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "screens/tutorial/ui_welcome_scene_controller.h"
#include "tests/screens/menu/booted_header.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {
namespace {

class HeaderCounters : public BootedHeader {
protected:
    Handle<RectTransform> origin() const { return part<RectTransform>("Cash"); }
};

TEST_F(HeaderCounters, AGainWaitsForItsFlightAndANewerUpdateCancelsThatFlight) {
    setWalletCoins(1120);
    EXPECT_EQ(shownCoins(), 1000);

    const auto flight = header->updateCoinUI(origin());
    runFrames(4);
    EXPECT_FALSE(header->isCoinsSynced());
    ASSERT_TRUE(settles(flight));
    EXPECT_TRUE(header->isCoinsSynced());

    setWalletCoins(1150);
    const auto replaced = header->updateCoinUI(origin(), 30);
    runFrames(4);
    header->RefreshCurrencyInstant().done();
    ASSERT_TRUE(settles(replaced));
    EXPECT_TRUE(replaced.isCancelled());
}

TEST_F(HeaderCounters, ASpendWhileFrozenIsShownOnlyOnce) {
    header->freezeAutoDecrementCoins();
    header->AdjustCoinsInstant(-40);
    setWalletCoins(960);
    header->restoreAutoDecrementCoins();
    EXPECT_EQ(shownCoins(), 960);

    setWalletCoins(800);
    EXPECT_EQ(shownCoins(), 800);
}

// A screen may count a gain that the server paid otherwise, or that the counter shows already.
TEST_F(HeaderCounters, TheCounterNeverRunsAheadOfTheWallet) {
    setWalletCoins(1058);
    header->RefreshCurrencyInstant().done();
    ASSERT_TRUE(runUntil([this] { return shownCoins() == 1058; }, 1));
    const auto counted = header->updateCoinUI(origin(), 58);
    ASSERT_TRUE(settles(counted));
    EXPECT_EQ(shownCoins(), 1058);

    // One that is ahead all the same comes down with the wallet's next news, not by counting down at the next gain.
    header->AdjustCoinsInstant(50);
    setWalletCoins(1083);
    EXPECT_EQ(shownCoins(), 1083);
    const auto gift = header->updateCoinUI(origin());
    ASSERT_TRUE(settles(gift));
    EXPECT_EQ(shownCoins(), 1083);
}

TEST_F(HeaderCounters, AGainOfSeveralLevelsEndsOnTheLast) {
    *loggedInUser()->level = {.level = 6, .xp = 12, .xpRequired = 200};
    const auto update = header->updateXpUI(origin());
    ASSERT_TRUE(settles(update));

    EXPECT_TRUE(update.isResolved());
    EXPECT_EQ(part<Label>("Level")->text(), "6");
    EXPECT_EQ(part<Label>("XpNow")->text(), "12");
    EXPECT_EQ(part<Label>("XpRequired")->text(), "200");
}

} // namespace
} // namespace tidelark

namespace tidelark {
namespace {

class HeaderBar : public BootedHeader {
protected:
    void publish(HeaderState state, std::string titleLocKey = "common.title") {
        FishingGameManager::instance()->RaiseHeaderOptionsUpdated(
            {.headerState = state, .titleLocKey = std::move(titleLocKey)});
        runFrames(3);
    }
    bool headingShown() const { return header->node()->findDescendant("Heading")->activeSelf(); }
    std::string title() const { return part<Label>("ScreenTitle")->text(); }
    static bool navigating() { return InputLockManager::instance()->hasLock("HEADER_NAV_LOCK"); }
    /// The store as the bar's coins open it: over everything, with the bar raised above it.
    Handle<UIStoreSceneController> openStore() {
        const auto store = await(navigation().gotoStore(StoreSection::COINS));
        runSeconds(1);
        return store;
    }
    void showDrawer() {
        part<HeaderNavSettingsController>("Settings")->showSettings();
        runSeconds(1);
    }
    float drawerShown() const { return part<CanvasGroup>("Settings")->alpha; }
    bool drawerTouchable() const {
        const auto close = part<RectTransform>("CloseSettings");
        const auto hit = hitTest(close->screenRect().center());
        return hit && (hit == close->node() || hit->isDescendantOf(close->node()));
    }
    /// The menu of the rest begun again, once it has the focus.
    Handle<UIMainMenuController> restAgain() {
        as<FishingGameModeBaseDriver>(FishingGameManager::getCurrentGameMode())->GotoReadyState();
        const auto focused = [] {
            const auto menu = UIMainMenuController::Instance();
            return menu && menu->GetHasFocus();
        };
        if (!runUntil(focused, 10)) return nullptr;
        runSeconds(1);
        if (!runUntil([] { return !InputLockManager::instance()->isLocked(); }, 10)) return nullptr;
        runSeconds(1);
        return UIMainMenuController::Instance();
    }
    void pressBack() {
        UISceneManager::instance()->Back().done();
        runSeconds(1);
    }
};

TEST_F(HeaderBar, TheLastOptionsDecideAndAStateItDoesNotKnowChangesNothing) {
    publish(HeaderState::Title_Currency, "no.such-title");
    EXPECT_TRUE(headingShown());
    EXPECT_EQ(title(), "no.such-title");
    publish(HeaderState(42));
    EXPECT_TRUE(headingShown());
    publish(HeaderState::Main_Menu);
    EXPECT_FALSE(headingShown());
}

TEST_F(HeaderBar, AMenuScreenOpensOnceAndTheProfileOpensOverItOnce) {
    header->OnCollectionsButtonPress();
    ASSERT_TRUE(
        runUntil([] { return findComponent<UICollectionsController>() && !InputLockManager::instance()->isLocked(); }));
    header->OnCollectionsButtonPress();
    runSeconds(1);
    EXPECT_EQ(findComponents<UICollectionsController>().size(), 1u);

    const auto profile = header->OpenProfile();
    EXPECT_FALSE(navigating());
    EXPECT_TRUE(await(profile));
    EXPECT_TRUE(await(header->OpenProfile()));
    EXPECT_EQ(findComponents<UIUserProfileModalController>().size(), 1u);
    EXPECT_TRUE(findComponent<UICollectionsController>());
}

// The bar's coins pressed again while the store they asked for is still coming up, as they can be while a dialog of a
// lost connection leaves taps free: that store is not dismissed under its own opening, and comes up once.
TEST_F(HeaderBar, TheStoreAskedForAgainWhileComingUpComesUpOnce) {
    const auto first = navigation().gotoStore(StoreSection::COINS);
    ASSERT_TRUE(runUntil([] {
        const auto store = findComponent<UIStoreSceneController>();
        return store && !store->IsShowing;
    }));
    const auto again = navigation().gotoStore(StoreSection::PREMIUM);

    const auto store = await(first);
    runSeconds(1);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->GetHasFocus());
    EXPECT_EQ(await(again), store);
    EXPECT_EQ(findComponents<UIStoreSceneController>().size(), 1u);
}

// The bar's coins reopen the store over a profile opened from the bar; the bar's profile button then brings a profile
// to the top rather than finding the covered one and showing nothing.
TEST_F(HeaderBar, AProfileThatALaterScreenCoversOpensAgainOnTop) {
    ASSERT_TRUE(openStore());
    const auto covered = await(header->OpenProfile());
    ASSERT_TRUE(covered && covered->GetHasFocus());
    ASSERT_TRUE(openStore());
    ASSERT_FALSE(covered->GetHasFocus());

    const auto profile = await(header->OpenProfile());
    runSeconds(1);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->GetHasFocus());
    EXPECT_FALSE(covered);
    EXPECT_EQ(findComponents<UIUserProfileModalController>().size(), 1u);
}

TEST_F(HeaderBar, ADialogFromTheDrawerGoesOverTheRaisedBarAndAPageClosesTheDrawer) {
    ASSERT_TRUE(openStore());
    showDrawer();
    EXPECT_EQ(drawerShown(), 1);
    const auto dialog = await(SceneUtils::LoadSceneAsyncAndShow<UISimpleSceneController>("ui_modal_accountDelete"));
    ASSERT_TRUE(dialog);
    EXPECT_GT(dialog->getLowestStackDepth(), header->getHighestStackDepth());
    await(dialog->DismissAsync());
    runSeconds(1);
    EXPECT_EQ(drawerShown(), 1);

    // A page opened while the drawer is out over the menu, as a message's link opens one, takes the menu's place.
    part<HeaderNavSettingsController>("Settings")->hideSettings();
    await(findComponent<UIStoreSceneController>()->DismissAsync());
    runSeconds(1);
    showDrawer();
    ASSERT_TRUE(openStore());
    EXPECT_EQ(drawerShown(), 0);
}

// The rest begins again while the drawer is out, as when a lure is equipped beside it, and the menu goes and comes
// back: it stays beneath the drawer, and the back key closes the drawer rather than asking to leave the game.
TEST_F(HeaderBar, TheMenuShownAgainStaysBeneathTheDrawerWhoseBackStillClosesIt) {
    loggedInUser()->ftueStages = {"castAndLureTutorialComplete", "upgradeAndEquipLureTutorialComplete"};
    FTUEManager::instance()->restoreProgress();
    if (const auto welcome = findComponent<UIWelcomeSceneController>()) await(welcome->DismissAsync());
    const auto menu = restAgain();
    ASSERT_TRUE(menu);
    showDrawer();
    ASSERT_TRUE(drawerTouchable());

    ASSERT_EQ(restAgain(), menu);
    for (const auto& shown : UISceneManager::instance()->sceneHistory())
        if (const auto screen = as<UISimpleSceneController>(shown))
            EXPECT_LT(screen->getHighestStackDepth(), header->getLowestStackDepth()) << screen->sceneName();
    EXPECT_EQ(drawerShown(), 1);
    EXPECT_TRUE(drawerTouchable());

    pressBack();
    EXPECT_EQ(drawerShown(), 0);
    EXPECT_FALSE(findComponent<UISceneGenericModalController>());
    pressBack();
    EXPECT_TRUE(findComponent<UISceneGenericModalController>()) << "the menu's own back asks to leave";
}

} // namespace
} // namespace tidelark
