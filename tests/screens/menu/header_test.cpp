#include "core/startup/service_locator.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

namespace tidelark {
namespace {

class HeaderCounters : public BootedGame {
protected:
    void SetUp() override {
        boot();
        header = UIHeaderNavController::getInstance();
        setWalletCoins(1000);
        header->RefreshCurrencyInstant();
        ASSERT_TRUE(runUntil([this] { return shownCoins() == 1000; }, 1));
    }

    /// As the server would.
    void setWalletCoins(int64_t coins) {
        const auto wallet = loggedInUser()->wallet->shallowCopy();
        wallet->virtualCoins = coins;
        as<UserServiceExtApi>(getService<UserServiceApi>())->handleWalletSidebandData(wallet);
        runFrames(3);
    }

    template <class T>
    Handle<T> part(std::string_view name) const {
        return header->node()->findDescendant(name)->getComponentInChildren<T>(Include::Inactive);
    }
    float shownCoins() const { return part<CurrencyUpdateManager>("Coins")->currentValue; }
    Handle<RectTransform> origin() const { return part<RectTransform>("Cash"); }
    bool settles(const Task<>& task) {
        return runUntil([&] { return !task.isPending(); }, 10);
    }

    Handle<UIHeaderNavController> header;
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
    header->RefreshCurrencyInstant();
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
