#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/equipment/collections/ui_collections_controller.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "tests/screens/menu/booted_header.h"
#include "ui_framework/input_lock/input_lock_manager.h"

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

    const auto replaced = header->updateCoinUI(origin(), 30);
    runFrames(4);
    header->RefreshCurrencyInstant().done();
    ASSERT_TRUE(settles(replaced));
    EXPECT_TRUE(replaced.isCancelled());
}

TEST_F(HeaderCounters, ASpendWhileFrozenIsShownOnlyOnce) {
    header->freezeAutoDecrementCoins();
    header->AdjustCoinsInstant(-40);
    setWalletCoins(900);
    header->restoreAutoDecrementCoins();
    EXPECT_EQ(shownCoins(), 960);

    setWalletCoins(800);
    EXPECT_EQ(shownCoins(), 800);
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

} // namespace
} // namespace tidelark
