/*
 * Checks the stripes on alternate rows and scrolling to a given item, in a view of 200 over six
 * rows of 100.
 */
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/fitting/scroll_helpers.h"

namespace tidelark {
namespace {

using ScrollHelpersTest = UiTest;

TEST_F(ScrollHelpersTest, AnItemIsBroughtToEitherEndOfTheViewAndEveryOtherRowIsStriped) {
    const auto keeper = show(R"(
use: kit/scroll
with: {gap: 0, padding: 0}
anchor: center
size: [400, 200]
KeepInView:
children:
  - each: [{id: A}, {id: B}, {id: C}, {id: D}, {id: E}, {id: F}]
    name: Row$id
    size: [400, 100]
    ZebraStripe: {bgAlternating: Stripe$id}
    children: [{name: Stripe$id, Image: }]
)")
                            ->getComponent<KeepInView>();
    runFrames();
    EXPECT_TRUE(!find("StripeA")->activeSelf() && find("StripeB")->activeSelf() && !find("StripeC")->activeSelf());

    keeper->goToItem(get("RowD"), true);
    // Row D starts at 300, and content of 600 can scroll as far as 400, so the row reaches the
    // top.
    EXPECT_EQ(keeper->scrollRect->offset(), 300);
    keeper->alignToEnd = true;
    keeper->goToItem(get("RowC"), false);
    runSeconds(2);
    // Aligned to the end, row C has its bottom, at 300, on the view's lower edge: 300 - 200 = 100.
    EXPECT_NEAR(keeper->scrollRect->offset(), 100, 0.1);
}

} // namespace
} // namespace tidelark
