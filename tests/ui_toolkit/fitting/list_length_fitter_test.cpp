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
    for (const auto [rows, length, shown] : {Case{2, 220, 2}, Case{1, 100, 1}, Case{9, 500, 5}, Case{0, 0, 0}}) {
        SCOPED_TRACE(rows);
        fill(rows);
        EXPECT_EQ(list->rect().size().y, length);
        EXPECT_EQ(panel->getComponent<RectTransform>()->size().y, length + 20);
        EXPECT_EQ(int(list->visibleRows().size()), shown);
    }
}

} // namespace
} // namespace tidelark
