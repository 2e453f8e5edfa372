/*
 * Shows small node trees from inline templates and checks the rectangles that the layout gives
 * them. `placeOf` updates the layout first and counts y down from the parent's top, while
 * positions in the templates count up. Tests that loop over cases destroy their root each time,
 * because nodes are looked up by name under one canvas.
 */
#include "engine/ui/layout/linear_layout.h"
#include "tests/engine/ui/ui_test.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
    // A sized box sits in the middle by default: (1000 - 400) / 2 = 300. An axis without a size
    // stretches, less its margins: 1000 - 2 * 10 = 980. Four margins go left, top, right, bottom,
    // so the filling box is 1000 - 1 - 3 = 996 wide.
    const std::pair<std::string, Rect> cases[]{
        {"", {0, 0, 1000, 600}},
        {"size: [400, 120]", {300, 240, 400, 120}},
        {"height: 120, margin: 10", {10, 240, 980, 120}},
        {"anchor: top, size: [400, 120], position: [0, -48]", {300, 48, 400, 120}},
        {"anchor: bottom-right, size: 100, margin: 20", {880, 480, 100, 100}},
        {"anchor: top-stretch, size: [5, 120], margin: [30, 10]", {30, 10, 940, 120}},
        {"anchor: fill, size: 50, margin: [1, 2, 3, 4]", {1, 2, 996, 594}},
        {"pivot: [0, 1], anchor: center, size: 100", {500, 300, 100, 100}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto root = show("{size: [1000, 600], children: [{name: Box, RectTransform: {" + fields + "}}]}");
        EXPECT_EQ(placeOf("Box"), expected) << fields;
        root->destroyNow();
    }
}

TEST_F(LayoutTest, TheCanvasHoldsTheDesignAtEveryShapeOfScreen) {
    show("{name: Corner, anchor: top-right, size: 100}");
    // The smaller ratio of pixels to 1080 by 2340 sets the scale: 768 by 1024 takes 1024 / 2340,
    // which makes the width 768 * 2340 / 1024 = 1755 units.
    const std::pair<Vector2Int, Vector2> cases[]{
        {{540, 1170}, {1080, 2340}}, {{1080, 2520}, {1080, 2520}}, {{768, 1024}, {1755, 2340}}};
    for (const auto& [pixels, units] : cases) {
        Screen::setSize(pixels);
        runFrames();
        EXPECT_EQ(glm::round(canvas->rect().size()), units);
        EXPECT_EQ(glm::round(get("Corner")->screenRect().max()), Vector2(pixels));
    }
}

TEST_F(LayoutTest, MovingTheNodeMovesTheRectangleAndSurvivesResizingCloningAndReparenting) {
    show("{name: Outer, size: 600, children: [{name: Box, anchor: top-left, size: 100}, {name: Other, size: 200, "
         "position: [5, 5]}]}");
    find("Box")->translate({30, -20, 0});
    instantiate(find("Box"), find("Outer"))->name = "Copy";
    get("Outer")->setSize({800, 800});
    EXPECT_EQ(placeOf("Box"), (Rect{30, 20, 100, 100}));
    EXPECT_EQ(placeOf("Copy"), placeOf("Box"));

    const Vector3 before = find("Box")->position();
    find("Box")->setParent(find("Other"), KeepPose::World);
    EXPECT_EQ(find("Box")->position(), before);
    // Without `KeepPose::World` the place within the parent is kept, not the place on the screen.
    find("Copy")->setParent(find("Other"));
    EXPECT_EQ(placeOf("Copy"), (Rect{30, 20, 100, 100}));
}

TEST_F(LayoutTest, AColumnHugsItsChildrenAndFollowsThem) {
    show(R"(
name: Panel
RectTransform: {anchor: center, width: 600}
Column: {gap: 10, padding: 20}
children:
  - {name: Wide, size: [0, 100]}
  - {name: Pair, Row: {gap: 20}, children: [{name: A, size: [100, 50]}, {name: B, size: [60, 80]}]}
  - {name: Close, anchor: top-right, size: 40, LayoutElement: {ignore: true}}
)");
    // Padding, `Wide`, gap, `Pair`, padding: 20 + 100 + 10 + 80 + 20. `Close` is ignored and adds
    // nothing.
    EXPECT_EQ(get("Panel")->height(), 230);
    EXPECT_EQ(placeOf("Wide"), (Rect{20, 20, 560, 100}));
    // The content of the pair is 100 + 20 + 60 = 180 wide, so (560 - 180) / 2 = 190 is left on
    // either side.
    EXPECT_EQ(placeOf("A"), (Rect{190, 15, 100, 50}));
    EXPECT_EQ(placeOf("Close"), (Rect{560, 0, 40, 40}));

    find("B")->hide();
    find("Pair")->setAsFirstSibling();
    // A hidden child takes no room: the pair shrinks to A's 50, and 20 + 50 + 10 = 80.
    EXPECT_EQ(placeOf("Wide"), (Rect{20, 80, 560, 100}));
    get("A")->setHeight(70);
    runFrames();
    EXPECT_EQ(get("Panel")->height(), 220);
}

TEST_F(LayoutTest, ARowSharesOutItsLength) {
    struct Case {
        std::string row, first, second;
        Rect expectedSecond;
    };
    // Filling, or cut down from 900, the second child gets 500 - 100 - 10 = 390. Equal shares are
    // (500 - 10) / 2 = 245. Reversed and aligned right, it starts at 500 - 100 - 10 - 5 - 50 =
    // 335.
    const Case cases[]{
        {"align: left", "size: 100", "anchor: fill", {110, 0, 390, 100}},
        {"spread: true", "size: 100", "size: 50", {450, 25, 50, 50}},
        {"equal: true", "size: 100", "size: 50", {255, 25, 245, 50}},
        {"reverse: true, align: bottom-right", "size: 100", "size: 50, margin: 5", {335, 45, 50, 50}},
        {"", "size: 100", "LayoutElement: {preferredWidth: 900}", {110, 0, 390, 100}},
    };
    for (const auto& [row, first, second, expected] : cases) {
        const auto root =
            show(fmt::format("{{size: [500, 100], Row: {{gap: 10, {}}}, children: [{{{}}}, {{name: Second, {}}}]}}",
                             row, first, second));
        EXPECT_EQ(placeOf("Second"), expected) << row << second;
        root->destroyNow();
    }
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow) {
    show("{name: Grid, anchor: top, size: [340, 0], Grid: {gap: 20}, children: [{name: Cell$number, each: 4, size: "
         "100}]}");
    EXPECT_EQ(placeOf("Cell3"), (Rect{240, 0, 100, 100}));
    // Three cells and two gaps use up the 340, so the fourth wraps and is centred at (340 - 100) /
    // 2 = 120.
    EXPECT_EQ(placeOf("Cell4"), (Rect{120, 120, 100, 100}));
    EXPECT_EQ(get("Grid")->height(), 220);
}

TEST_F(LayoutTest, NothingIsLaidOutAgainUntilSomethingChanges) {
    struct CountingColumn : Column {
        int passes = 0;
        void placeChildren(Axis axis) override {
            ++passes;
            Column::placeChildren(axis);
        }
    };
    const auto root = show("{anchor: center, children: [{name: Inner, Row: , children: [{name: Box, size: 50}]}]}");
    const auto column = root->addComponent<CountingColumn>();
    runFrames(5);
    get("Box")->setX(10);
    runFrames(5);
    // Ten frames have run, and a call places one axis, so a layout in every frame would count far
    // more.
    EXPECT_EQ(column->passes, 2);
}

} // namespace
} // namespace tidelark
