/*
 * Exercises a scrolling list that builds rows only for what is in view, from inactive templates
 * that its models name. The viewport is 1000 high and a plain row 100, so ten of them fill it.
 * Tests fill the list through its data, jump with ScrollTo and measure with topOf, which needs the
 * row to be visible. Events of the list and its rows gather in one string in the order they are
 * raised.
 */
#include "engine/ui/controls/button.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/rows/basic_rows.h"
#include "ui_toolkit/lists/rows/row_actions.h"

namespace tidelark {
namespace {

class ScrollAdapterTest : public UiTest {
protected:
    void SetUp() override {
        list = show(R"(
size: [800, 1000]
BelGeneralScrollAdapter: {scrollItems: [Row, Tall, Folder, Fitted]}
children:
  - {name: Row, active: false, size: [0, 100], BelGeneralEquipItemAction: }
  - {name: Tall, active: false, size: [0, 100], BelGeneralLayoutElement: {sizeType: HEIGHT, minSize: 250}}
  - {name: Fitted, active: false, size: [0, 100], ContentFitter: , Column: , children: [{size: 160}]}
  - name: Folder
    active: false
    size: [0, 100]
    Button:
    BelGeneralExpandableItemAction: {expandCollapseButton: self, expandContent: Inside, scrollToAfterExpand: false}
    children: [{name: Inside}]
)")
                   ->getComponent<BelGeneralScrollAdapter>();
    }

    static std::vector<Ref<SimpleBaseModel>> models(int count, const std::string& name = "Row") {
        std::vector<Ref<SimpleBaseModel>> made;
        while (count-- > 0) made.push_back(makeRef<BasicModel>(name));
        return made;
    }

    /// From the top of the viewport, as it is on screen.
    float topOf(int index) const { return list->rect().yMax() - list->visibleRow(index)->root->rectInParent().yMax(); }
    void record(Signal<>& event, std::string name) {
        event.connect(noOwner, [this, name] { events += name + " "; });
    }

    Handle<BelGeneralScrollAdapter> list;
    std::string events;
};

TEST_F(ScrollAdapterTest, OnlyTheRowsInViewExistHoweverFarItScrolls) {
    list->data.ResetItems(models(100000));
    for (const int index : {0, 3, 99000, 50001}) {
        list->ScrollTo(index, false, true).done();
        EXPECT_EQ(topOf(index), 0);
        EXPECT_EQ(topOf(index + 9), 900);
    }
    EXPECT_EQ(list->content()->node()->childCount(), 10);

    list->data.ResetItems(models(3));
    // The shorter data ends far above the old offset, so the list has to come back to its top.
    EXPECT_EQ(topOf(0), 0);
    EXPECT_EQ(list->content()->getComponentsInChildren<BelGeneralEquipItemAction>().size(), 3u);
}

TEST_F(ScrollAdapterTest, SizesComeFromTemplatesAndThenFromMeasuring) {
    // The name tall finds the template Tall despite its case, and minSize 250 wins over the
    // rectangle's 100. Fitted is measured at 160 from its child. Unknown has no template and gets
    // no row, yet the row after it still appears.
    list->data.ResetItems({models(1, "tall")[0], models(1, "Fitted")[0], models(1, "Unknown")[0], models(1)[0]});
    EXPECT_EQ(topOf(1), 250);
    EXPECT_EQ(list->itemSize(1), 160);
    EXPECT_FALSE(list->data[1]->HasPendingSizeChange);
    EXPECT_FALSE(list->visibleRow(2));
    EXPECT_TRUE(list->visibleRow(3));
}

TEST_F(ScrollAdapterTest, RowsMeasuredAboveTheViewDoNotPushItDown) {
    list->data.ResetItems(models(100, "Fitted"));
    list->ScrollTo(50, false, true).done();
    EXPECT_EQ(topOf(50), 0);
    // Brings row 49 into view, which is then measured and grows from 100 to 160. Row 50 may move
    // only by the 30 scrolled, so the offset has to take up the other 60.
    list->setOffset(list->offset() - 30);
    EXPECT_EQ(topOf(50), 30);
}

TEST_F(ScrollAdapterTest, InsertingAndRemovingShiftRowsAndKeepTheChosenEdge) {
    list->data.ResetItems(models(50));
    list->ScrollTo(20, false, true).done();
    const auto row = list->visibleRow(22);
    // Holding the end edge puts the two new rows in above the view, so row 22 becomes 24 and stays
    // at 200.
    list->data.insert(5, models(2), FixedEdge::End);
    EXPECT_EQ(row->itemIndex, 24);
    EXPECT_EQ(topOf(24), 200);
    // With no edge given the start holds, so the row after the removed one moves up from 200 to
    // 100.
    list->data.remove(23);
    EXPECT_EQ(row->itemIndex, 23);
    EXPECT_EQ(topOf(23), 100);
    // 51 rows are left, so 50 is the last index and two rows from there run past the end.
    EXPECT_THROW(list->data.remove(50, 2), InvalidArgument);
}

TEST_F(ScrollAdapterTest, ScrollToRaisesItsEventsAndKeepsRequests) {
    record(list->parameters.scrollSettings.onStart, "start");
    record(list->parameters.scrollSettings.onCompleted, "completed");
    EXPECT_TRUE(list->ScrollTo(5).isResolved());
    list->data.ResetItems(models(50));
    list->ScrollTo(5, true).done();
    EXPECT_EQ(events, "");

    list->ScrollTo(9, false, true).done();
    // Row 5 was only requested above, without any event, and that request outlasts the jump to row
    // 9.
    list->ScrollToRequestedIndex();
    list->ScrollToRequestedIndex();
    runSeconds(0.5);
    EXPECT_EQ(events, "start start completed ");
    EXPECT_EQ(topOf(5), 0);
}

TEST_F(ScrollAdapterTest, AnEquipChangeShowsOnceAndThenAsASteadyState) {
    list->data.ResetItems(models(5));
    // Row 1 is equipped before the handlers are connected, so this first change is not in the
    // string.
    list->OnEquipAndUpdate(1);
    record(list->viewHolderAt(1)->belGeneralEquipItemAction->belGeneralEquipEvents.OnUnequip, "unequip1");
    record(list->viewHolderAt(3)->belGeneralEquipItemAction->belGeneralEquipEvents.OnEquip, "equip3");
    record(list->viewHolderAt(3)->belGeneralEquipItemAction->belGeneralEquipEvents.OnEquipped, "equipped3");
    list->OnEquipAndUpdate(3);
    // Binding again finds row 3 already equipped and raises OnEquipped, not OnEquip. Index 7 below
    // lies past the five rows and changes nothing.
    list->rebindVisibleRows();
    list->OnUnEquipAndUpdate(7);
    EXPECT_EQ(events, "unequip1 equip3 equipped3 ");
}

TEST_F(ScrollAdapterTest, OpeningARowClosesTheOpenOne) {
    std::vector<Ref<BasicExpandableModel>> folders;
    for (int index = 0; index < 30; ++index) {
        folders.push_back(makeRef<BasicExpandableModel>(200, "Folder"));
        folders.back()->contentItems = {get("Row")};
    }
    list->data.ResetItems(folders);
    runFrames();
    const auto action = [&](int index) { return list->viewHolderAt(index)->belGeneralExpandableItemAction; };
    const auto click = [&](int index) {
        action(index)->expandCollapseButton->onClick();
        runSeconds(0.5);
    };
    record(action(0)->belGeneralExpandableEvents.onCompleteExpand, "open");
    record(action(0)->belGeneralExpandableEvents.onStartCollapse, "closing");
    record(action(0)->belGeneralExpandableEvents.onCompleteCollapse, "closed");

    click(0);
    // An open folder adds its 200 of content to its own 100.
    EXPECT_EQ(topOf(1), 300);
    click(1);
    EXPECT_EQ(events, "open closing closed ");
    EXPECT_EQ(topOf(1), 100);
    EXPECT_EQ(action(0)->expandContent->childCount(), 0);
    EXPECT_EQ(action(1)->expandContent->childCount(), 1);

    list->ScrollTo(20, false, true).done();
    // Reused rows must not bring along the content of the folder left open above.
    for (int index = 20; index < 30; ++index) EXPECT_EQ(action(index)->expandContent->childCount(), 0);
    list->ScrollTo(0, false, true).done();
    runFrames();
    // Row 1 was left open and still counts as open after the trip to row 20, so this click closes
    // it.
    click(1);
    EXPECT_EQ(list->indexOfCurrentlyExpandedItem, -1);
    EXPECT_EQ(topOf(2), 200);
}

} // namespace
} // namespace tidelark
