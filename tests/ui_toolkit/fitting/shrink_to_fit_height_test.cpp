/*
 * Changes the height of a room and the number of buttons in it, and checks the scale that the
 * column takes. One scene serves all cases, so the scale has to grow back as well as shrink.
 */
#include "engine/scene/node.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/fitting/shrink_to_fit_height.h"

namespace tidelark {
namespace {

using ShrinkToFitHeightTest = UiTest;

TEST_F(ShrinkToFitHeightTest, AColumnShrinksToItsRoomWithWhatHangsBelowItAndNoFurther) {
    show(R"(
name: Room
anchor: top
size: [400, 600]
children:
  - name: Buttons
    anchor: top
    Column: {gap: 50}
    ShrinkToFitHeight: {overhang: 50, minScale: 0.5}
    children:
      - {name: First, size: 100}
      - {name: Second, size: 100}
      - {name: Third, size: 100}
)");
    struct Case {
        float room;
        bool third;
        float scale;
    };
    // Three buttons and their gaps are 400 high, and 450 with the caption under the last.
    for (const auto& [room, third, scale] :
         {Case{600, true, 1}, Case{360, true, 0.8f}, Case{360, false, 1}, Case{100, true, 0.5f}}) {
        // The scale is the room over the height needed: 360 / 450 = 0.8. Without the third button
        // only 300 are needed, so 360 is enough. 100 / 450 would be 0.22, and minScale stops it at
        // 0.5.
        SCOPED_TRACE(room);
        get("Room")->setHeight(room);
        find("Third")->setActive(third);
        runFrames(3);
        EXPECT_FLOAT_EQ(find("Buttons")->localScale().x, scale);
        EXPECT_FLOAT_EQ(find("Buttons")->localScale().y, scale);
    }
}

} // namespace
} // namespace tidelark
