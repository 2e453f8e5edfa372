/*
 * Opens the level-up screen with a coin reward, claims it and follows the coins into the header's
 * counter, comparing that counter with the wallet set beforehand. The claim holds an input lock
 * while it runs, so the later tests break it off midway, once through the header and once by
 * destroying the screen, and check that the lock is gone each time.
 */
#include "engine/ui/canvas_group.h"
#include "screens/equipment/level_up/ui_level_up_controller.h"
#include "services/player/rewards/rewarded_item.h"
#include "tests/screens/menu/booted_header.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class LevelUpScreen : public BootedHeader {
protected:
    Handle<UILevelUpController> open(int level, int64_t coins) {
        const auto data = makeRef<UILevelUpController::SetupData>();
        data->levelUpReward =
            makeRef<LevelUpReward>(LevelUpReward{level, makeRef<RewardedItem>(RewardedItem{.virtualCoins = coins})});
        data->isFtueComplete = true;
        return await(SceneUtils::LoadSceneAsyncAndShow<UILevelUpController>("ui_modalMenu_LevelUp", data));
    }

    bool claimLockHeld() const { return InputLockManager::instance()->hasLock("CLAIM_LOCK"); }
};

// The wallet already holds the coins of all the levels, while the counter catches up screen by
// screen. 100 coins take it to 1100 and 200 more to 1300; the last 50 would make 1350, so it stays
// at the wallet's 1300.
TEST_F(LevelUpScreen, EachOfSeveralLevelsFliesInItsOwnCoinsAndNoneBeyondTheWallet) {
    setWalletCoins(1300);
    for (const auto& [coins, shown] : {std::pair{100, 1100}, {200, 1300}, {50, 1300}}) {
        const auto screen = open(3, coins);
        ASSERT_TRUE(screen);
        const auto claim = screen->onClaim();
        ASSERT_TRUE(settles(claim));
        EXPECT_EQ(shownCoins(), float(shown)) << coins << " coins";
        screen->Dismiss();
        // The dismissed screen gets a second to go before the next one is opened.
        runSeconds(1);
    }
}

TEST_F(LevelUpScreen, AFlightCutShortStillReleasesTheLockAndShowsTheLocations) {
    setWalletCoins(1100);
    const auto screen = open(3, 100);
    ASSERT_TRUE(screen);
    const auto claim = screen->onClaim();
    // The lock is there as soon as onClaim returns, before a frame has run, so there is no gap in
    // which a second press could get in.
    EXPECT_TRUE(claimLockHeld());
    // A few frames let the claim get under way, so that the next line interrupts it in the middle.
    runFrames(4);
    header->updateCoinUI().done();
    ASSERT_TRUE(settles(claim));
    EXPECT_FALSE(claimLockHeld());
    // An alpha above zero shows that the claim went on to the locations page after its flight was
    // cut short.
    EXPECT_GT(screen->node()->findDescendant("LocationPage")->getComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(LevelUpScreen, AScreenGoneDuringTheFlightsLeavesNoLock) {
    setWalletCoins(1100);
    const auto screen = open(3, 100);
    ASSERT_TRUE(screen);
    const auto claim = screen->onClaim();
    runFrames(4);
    // The node is destroyed outright instead of being dismissed. The claim must still settle and
    // give back its lock, although its screen no longer exists.
    screen->node()->destroy();
    ASSERT_TRUE(settles(claim));
    EXPECT_FALSE(claimLockHeld());
}

} // namespace
} // namespace tidelark
