/*
 * Lays out small scenes and compares the rectangles that layout and placement components produce
 * with positions worked out by hand. A test runs frames or calls the component itself, then reads
 * sizes and places back. Places count from the parent's top left corner with y downwards, so a
 * negative y lies above the parent.
 */
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"
#include "ui_toolkit/items/template_instantiator.h"
#include "ui_toolkit/layout/responsive_grid_layout_group.h"
#include "ui_toolkit/placement/anchoring.h"

namespace tidelark {
namespace {

class LayoutComponentsTest : public UiTest {
protected:
    // Delayed actions need a live dispatcher: without one, start returns -1 and nothing runs.
    LayoutComponentsTest() { Node::create("Dispatcher")->addComponent<DelayedActionDispatcher>(); }
};

TEST_F(LayoutComponentsTest, EachColumnOfTheResponsiveGridStacksItsOwnHeights) {
    show(R"(
name: Grid
anchor: top
size: [420, 0]
ResponsiveGridLayoutGroup: {spacing: [20, 10]}
children: [{name: Cell$index, each: [100, 50, 30, 70, 40], size: [80, $item]}]
)");
    // Two columns of (420 - 20) / 2 = 200. The second holds cells 1 and 3, so cell 3 starts at 50
    // + 10 = 60; the first holds 0, 2 and 4, so cell 4 starts at 100 + 10 + 30 + 10 = 150.
    EXPECT_EQ(placeOf("Cell3"), (Rect{220, 60, 200, 70}));
    EXPECT_EQ(placeOf("Cell4"), (Rect{0, 150, 200, 40}));
    EXPECT_EQ(get("Grid")->height(), 190);

    const auto grid = get<ResponsiveGridLayoutGroup>("Grid");
    grid->setFitColumns(true);
    // Four cells 80 wide and their gaps take 380 of the 420, and a fifth would not fit. The
    // columns then widen to (420 - 60) / 4 = 90.
    EXPECT_EQ(placeOf("Cell3"), (Rect{330, 0, 90, 70}));
    EXPECT_EQ(placeOf("Cell4"), (Rect{0, 110, 90, 40}));
    get("Grid")->setWidth(50);
    runFrames();
    EXPECT_EQ(grid->columns(), 4) << "Not even one child fits, so the count stays";
}

TEST_F(LayoutComponentsTest, ThePaddingAdjusterRoundsHalvesToEven) {
    // Three items and two gaps are 940 wide, and half of the rest goes to the left: 30 at 1000,
    // 30.5 down to 30 at 1001, 31.5 up to 32 at 1003.
    for (const auto& [width, padding] : {std::pair{1000, 30}, {1001, 30}, {1003, 32}}) {
        const auto root =
            show("{size: " + std::to_string(width) + R"(, ResponsiveGridLayoutGroup: {columns: 3, spacing: 20},
            ResponsiveGridPaddingAdjuster: {responsiveGridLayoutGroup: self, responsiveGridRect: self, itemWidth: 300}})");
        runFrames(2);
        EXPECT_EQ(root->getComponent<ResponsiveGridLayoutGroup>()->padding().left, padding);
    }
}

TEST_F(LayoutComponentsTest, PlacementComponentsShapeTheirRectangles) {
    show(R"(
size: 600
children:
  - {name: Outward, AnchorOnAwake: {right: 10, top: 5}}
  - {name: Inward, AnchorOnEnable: {right: 10, top: 5}}
  - {size: 200, Column: , children: [{name: Half, LayoutElement: , LayoutElementAspectRatio: 0.5}]}
  - {name: Target, size: [40, 60], position: [100, 0]}
  - {name: Arrow, size: 10, RectLookAtWorldPosition: {targetRect: Target, stretch: true, padding: 20}}
  - {anchor: top-left, size: 50, MatchRectPosition: {leaderRect: Target, followerRects: Follower}, children: [{name: Follower}]}
)");
    runFrames(4);
    EXPECT_EQ(get("Outward")->offsetMax(), Vector2(10, 5));
    EXPECT_EQ(get("Inward")->offsetMax(), Vector2(-10, -5));
    EXPECT_EQ(get("Half")->height(), 100);
    // A turn of 270 degrees points the arrow's upper end to the right, where the target is. Its
    // length is the distance of 100 less the padding of 20.
    EXPECT_NEAR(find("Arrow")->localEulerAngles().z, 270, 0.01);
    EXPECT_NEAR(get("Arrow")->height(), 80, 0.01);
    EXPECT_EQ(get("Follower")->screenRect(), get("Target")->screenRect());
}

TEST_F(LayoutComponentsTest, TheInstantiatorHoldsOneCopyForAWhile) {
    const auto root = show("{TemplateInstantiator: {template: Spark, target: Stage}, children: [{name: Spark, active: "
                           "false}, {name: Stage}]}");
    root->getComponent<TemplateInstantiator>()->InstantiateTemplate();
    root->getComponent<TemplateInstantiator>()->InstantiateTemplate();
    runSeconds(0.5);
    // Two calls in a row still leave a single copy, which is there after 0.5 seconds and gone
    // after 1.1.
    EXPECT_EQ(find("Stage")->childCount(), 1);
    runSeconds(0.6);
    EXPECT_EQ(find("Stage")->childCount(), 0);
}

TEST_F(LayoutComponentsTest, ATipOpensBelowItsTargetWhenTheClipLeavesNoRoomAbove) {
    show(R"(
name: List
anchor: top
size: [600, 800]
Clip:
children:
  - name: Target$index
    each: [-10, -400]
    anchor: top
    size: 100
    position: [0, $item]
    children:
      - name: Tip$index
        anchor: top
        pivot: [0.5, 0]
        position: [0, 20]
        size: [200, 150]
        OpenIntoView: {arrow: Arrow$index}
        children: [{name: Arrow$index, anchor: bottom, size: [20, 10], position: [0, -5]}]
)");
    const auto top = get<OpenIntoView>("Tip0"), lower = get<OpenIntoView>("Tip1");
    top->place();
    lower->place();
    // Above its target a tip needs 20 + 150 = 170. Target0 has only 10 up to the edge of the clip,
    // so its tip goes below, to 100 + 20 = 120. Target1 has 400 and keeps its tip above, at -170.
    EXPECT_TRUE(top->below());
    EXPECT_EQ(placeOf("Tip0"), (Rect{-50, 120, 200, 150}));
    EXPECT_EQ(placeOf("Arrow0"), (Rect{90, -15, 20, 10})) << "It stands on the top edge, turned to point up";
    EXPECT_NEAR(find("Arrow0")->localEulerAngles().z, 180, 0.01);
    EXPECT_FALSE(lower->below());
    EXPECT_EQ(placeOf("Tip1"), (Rect{-50, -170, 200, 150}));

    get("Target0")->setY(-300);
    top->place();
    EXPECT_FALSE(top->below()) << "Once there is room above, it opens there again";
    EXPECT_EQ(placeOf("Tip0"), (Rect{-50, -170, 200, 150}));
    EXPECT_NEAR(find("Arrow0")->localEulerAngles().z, 0, 0.01);
}

} // namespace
} // namespace tidelark
