#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "tests/screens/menu/booted_header.h"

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
