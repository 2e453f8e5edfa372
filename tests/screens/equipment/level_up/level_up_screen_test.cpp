#include "app/input_lock/input_lock_manager.h"
#include "app/screens/scene_utils.h"
#include "core/startup/service_locator.h"
#include "engine/ui/canvas_group.h"
#include "screens/equipment/level_up/ui_level_up_controller.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

namespace tidelark {
namespace {

class LevelUpScreen : public BootedGame {
protected:
    void SetUp() override {
        boot();
        header = UIHeaderNavController::getInstance();
        setWalletCoins(1000);
        header->RefreshCurrencyInstant();
        ASSERT_TRUE(runUntil([this] { return shownCoins() == 1000; }, 1));
    }

    /// As the sideband of the upgrade that gained the levels would.
    void setWalletCoins(int64_t coins) {
        const auto wallet = loggedInUser()->wallet->shallowCopy();
        wallet->virtualCoins = coins;
        as<UserServiceExtApi>(getService<UserServiceApi>())->handleWalletSidebandData(wallet);
        runFrames(3);
    }

    float shownCoins() const {
        return header->node()->findDescendant("Coins")->getComponentInChildren<CurrencyUpdateManager>()->currentValue;
    }

    Handle<UILevelUpController> open(int level, int64_t coins) {
        const auto data = makeRef<UILevelUpController::SetupData>();
        data->levelUpReward =
            makeRef<LevelUpReward>(LevelUpReward{level, makeRef<RewardedItem>(RewardedItem{.virtualCoins = coins})});
        data->isFtueComplete = true;
        return await(SceneUtils::LoadSceneAsyncAndShow<UILevelUpController>("ui_modalMenu_LevelUp", data));
    }

    bool settles(const Task<>& task) {
        return runUntil([&] { return !task.isPending(); }, 10);
    }

    bool claimLockHeld() const { return InputLockManager::instance()->hasLock("CLAIM_LOCK"); }

    Handle<UIHeaderNavController> header;
};

TEST_F(LevelUpScreen, EachOfSeveralLevelsFliesInItsOwnCoinsAndNoneBeyondTheWallet) {
    setWalletCoins(1300);
    for (const auto& [coins, shown] : {std::pair{100, 1100}, {200, 1300}, {50, 1300}}) {
        const auto screen = open(3, coins);
        ASSERT_TRUE(screen);
        const auto claim = screen->onClaim();
        ASSERT_TRUE(settles(claim));
        EXPECT_EQ(shownCoins(), float(shown)) << coins << " coins";
        screen->Dismiss();
        runSeconds(1);
    }
}

TEST_F(LevelUpScreen, AFlightCutShortStillReleasesTheLockAndShowsTheLocations) {
    setWalletCoins(1100);
    const auto screen = open(3, 100);
    ASSERT_TRUE(screen);
    const auto claim = screen->onClaim();
    EXPECT_TRUE(claimLockHeld());
    runFrames(4);
    header->updateCoinUI().done();
    ASSERT_TRUE(settles(claim));
    EXPECT_FALSE(claimLockHeld());
    EXPECT_GT(screen->node()->findDescendant("LocationPage")->getComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(LevelUpScreen, AScreenGoneDuringTheFlightsLeavesNoLock) {
    setWalletCoins(1100);
    const auto screen = open(3, 100);
    ASSERT_TRUE(screen);
    const auto claim = screen->onClaim();
    runFrames(4);
    screen->node()->destroy();
    ASSERT_TRUE(settles(claim));
    EXPECT_FALSE(claimLockHeld());
}

} // namespace
} // namespace tidelark
