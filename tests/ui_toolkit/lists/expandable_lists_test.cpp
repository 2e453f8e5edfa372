/*
 * Opens a row in two kinds of list and checks how size, state and scroll position follow the
 * animation. Five closed rows fill the viewport, so row 4 lies at its lower end. Opening takes 0.5
 * seconds: stopping at 0.25 catches it half way, and a jump to row 30 then takes the row out of
 * view.
 */
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/lists/expandable/ui_scroll_view_generic.h"
#include "ui_toolkit/lists/expandable/ui_scroll_view_pgo.h"
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

namespace tidelark {
namespace {

using enum ExpandingStateEnum;

class ExpandableListsTest : public UiTest {
protected:
    /// Rows of 200 that open to 500, in a viewport of 1000.
    template <class List, class Model>
    Handle<List> showList() {
        const auto root = show(R"(
size: [800, 1000]
children:
  - name: Row
    active: false
    size: [0, 200]
    BelDoVariableExpandCollapse: {collapsedHeight: 200, duration: 0.5, heightItems: Details}
    children: [{name: Details, size: [0, 300]}]
)");
        const auto list = root->template addComponent<List>();
        std::vector<Ref<Model>> models;
        models.reserve(50);
        for (int index = 0; index < 50; ++index) models.push_back(makeRef<Model>(get("Row")));
        list->Data.ResetItems(models);
        runFrames();
        return list;
    }

    static void open(const RecyclingList& list, int index) {
        // The row at this index must be in view, since the tween is reached through the visible
        // row and not through the model.
        as<TweenExpandedRow>(list.visibleRow(index))->ExpandCollapseComponent->TweenOn();
    }
};

TEST_F(ExpandableListsTest, AnOpeningRowIsFollowedAndKeptInView) {
    const auto list = showList<UIScrollViewGeneric, BelScrollViewBaseModel>();
    open(*list, 4);
    runSeconds(0.25);
    EXPECT_EQ(list->Data[4]->ExpandingState, Expanding);
    EXPECT_GT(list->itemSize(4), 200);
    runSeconds(0.5);
    EXPECT_EQ(list->Data[4]->ExpandingState, Expanded);
    // Row 4 starts at 800 and ends at 1300 when open, so a viewport of 1000 has to scroll by 300
    // to show its end.
    EXPECT_NEAR(list->offset(), 300, 0.01);
}

TEST_F(ExpandableListsTest, TheGenericListClosesARecycledRowAndLetsGoOfTheScrollPosition) {
    const auto list = showList<UIScrollViewGeneric, BelScrollViewBaseModel>();
    open(*list, 4);
    runSeconds(0.25);
    list->ScrollTo(30, false, true).done();
    const double offset = list->offset();
    runSeconds(1);
    EXPECT_EQ(list->Data[4]->ExpandingState, Collapsed);
    // A tween that went on following row 4 would have moved the list away from row 30.
    EXPECT_EQ(list->offset(), offset);

    list->ScrollTo(2, false, true).done();
    runSeconds(0.1);
    EXPECT_EQ(list->itemSize(4), 200);
}

TEST_F(ExpandableListsTest, TheOlderListBringsARowBackAtTheEndItWasMovingTo) {
    const auto list = showList<UIScrollViewPGO, BelScrollViewBaseModelPGO>();
    // With this set the row may open past the lower edge while the offset stays 0.
    list->Data[4]->DontScrollUp = true;
    open(*list, 4);
    runSeconds(0.25);
    EXPECT_EQ(list->offset(), 0);
    list->ScrollTo(30, false, true).done();
    runFrames();
    list->ScrollTo(2, false, true).done();
    runFrames();
    EXPECT_EQ(list->Data[4]->ExpandingState, Expanded);
    // This is the final height, not the one at which the row left the view; row 3 at 200 shows
    // that its neighbour did not take it over.
    EXPECT_EQ(list->itemSize(4), 500);
    EXPECT_EQ(list->itemSize(3), 200);
}

} // namespace
} // namespace tidelark
