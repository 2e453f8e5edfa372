/*
 * Checks how long a fitted list becomes, under a fixed limit in the first test and under a screen
 * reserve in the second. Both fill the list through its data with rows 100 high and run three
 * frames before they read sizes.
 */
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/fitting/list_length_fitter.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/rows/basic_rows.h"

namespace tidelark {
namespace {

using ListLengthFitterTest = UiTest;

TEST_F(ListLengthFitterTest, TheListAndWhatHoldsItAreAsLongAsItsRowsUpToTheLimit) {
    const auto panel = show(R"(
anchor: center
size: [400, 0]
Column: {padding: 10}
children:
  - name: List
    anchor: center
    size: [400, 0]
    BelGeneralScrollAdapter: {scrollItems: [Row], gap: 20}
    ListLengthFitter: {maxLength: 500}
    children: [{name: Row, active: false, size: [0, 100]}]
)");
    const auto list = get("List")->node()->getComponent<BelGeneralScrollAdapter>();
    const auto fill = [&](int count) {
        std::vector<Ref<SimpleBaseModel>> rows;
        while (count-- > 0) rows.push_back(makeRef<BasicModel>("Row"));
        list->data.ResetItems(rows);
        runFrames(3);
    };
    struct Case {
        int rows;
        float length;
        int shown;
    };
    // Two rows and a gap are 100 + 20 + 100 = 220. Nine would take 1060, so the limit of 500
    // holds, and five show because the fifth starts at 480.
    for (const auto [rows, length, shown] : {Case{2, 220, 2}, Case{1, 100, 1}, Case{9, 500, 5}, Case{0, 0, 0}}) {
        SCOPED_TRACE(rows);
        fill(rows);
        EXPECT_EQ(list->rect().size().y, length);
        // The column pads 10 above and 10 below the list.
        EXPECT_EQ(panel->getComponent<RectTransform>()->size().y, length + 20);
        EXPECT_EQ(int(list->visibleRows().size()), shown);
    }
}

TEST_F(ListLengthFitterTest, ALongListLeavesTheScreenItsReserveOnEveryShape) {
    show(R"(
anchor: center
size: [400, 0]
children:
  - name: List
    anchor: center
    size: [400, 0]
    BelGeneralScrollAdapter: {scrollItems: [Row]}
    ListLengthFitter: {screenReserve: 2000}
    children: [{name: Row, active: false, size: [0, 100]}]
)");
    const auto list = get("List")->node()->getComponent<BelGeneralScrollAdapter>();
    std::vector<Ref<SimpleBaseModel>> rows;
    rows.reserve(30);
    // Thirty rows are 3000 high, more than each length expected below, so the reserve alone
    // decides.
    for (int row = 0; row < 30; ++row) rows.push_back(makeRef<BasicModel>("Row"));
    list->data.ResetItems(rows);
    struct Case {
        Vector2Int screen;
        float length;
    };
    // The canvas is 2340 design pixels high at 9:19.5 and at 9:16, and grows with a taller screen.
    for (const auto& [screen, length] : {Case{{540, 1170}, 340}, Case{{540, 1260}, 520}, Case{{720, 960}, 340}}) {
        // The length is the canvas height less the reserve: 2340 - 2000 = 340. At 540 by 1260 the
        // canvas is 2520 high, which gives 520.
        SCOPED_TRACE(screen.y);
        Screen::setSize(screen);
        runFrames(3);
        EXPECT_EQ(list->rect().size().y, length);
    }
}

} // namespace
} // namespace tidelark
