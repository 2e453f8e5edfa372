/*
 * Checks helpers that act on other components: some pass an image's sprite and fill on to a second
 * node, and one switches the components below it off and on again.
 */
#include "engine/text/label.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/visuals/image_followers.h"
#include "ui_toolkit/visuals/ui_component_disabler.h"

namespace tidelark {
namespace {

using VisualHelpersTest = WiredTest;

TEST_F(VisualHelpersTest, FollowersTakeOverASwappedSpriteAndAFill) {
    const auto swapper = make<ImageSwapper>(R"(
Image: icon_coins
ImageSwapper: {sprite2: icon_cash}
ImageBinder: {targetImages: [Copy]}
ImageFillToAnchor: {filledImage: root, rectTransform: Copy}
children: [{name: Copy, anchor: fill, Image: }])");
    const auto copy = child("Copy")->getComponent<Image>();
    const auto first = copy->sprite();
    // Without a first sprite, the comparison after swapping back could pass with nothing in either
    // place.
    ASSERT_TRUE(first);
    root->getComponent<Image>()->setFillAmount(0.5f);
    for (const bool swap : {true, false}) {
        swapper->swap = swap;
        // A swap travels in two steps, from the swapper to the root's image and from there to
        // Copy, and two frames give it time for both.
        runFrames(2);
        EXPECT_EQ(copy->sprite(), swap ? swapper->sprite2 : first);
    }
    // The fill of 0.5 becomes the right anchor, so Copy ends where the filled part does.
    EXPECT_EQ(copy->rectTransform()->anchorMax().x, 0.5f);
}

TEST_F(VisualHelpersTest, ADisablerWaitsAFrameAndLeavesAloneWhatWasOffOrExcluded) {
    const auto disabler = make<UIComponentDisabler>(R"(
UIComponentDisabler:
children: [{name: Plain, Image: }, {name: Dark, Image: }, {name: Kept, Label: }])");
    const auto isOn = [&](const char* name) { return child(name)->getComponent<Graphic>()->enabled(); };
    // Both exceptions are set up before populateComponents gathers what the disabler will work on.
    child("Dark")->getComponent<Graphic>()->disable();
    child("Kept")->tag = "ExcludeFromUCD";
    disabler->populateComponents();

    // Disabling waits a frame, so enabling at once cancels it and Plain stays on. Dark was off
    // beforehand and must not be switched on by this.
    disabler->disableComponentsRoutine();
    disabler->enableComponents();
    runFrames(2);
    EXPECT_TRUE(isOn("Plain") && !isOn("Dark"));
    disabler->disableComponentsRoutine();
    runFrames(2);
    EXPECT_TRUE(!isOn("Plain") && isOn("Kept"));
}

} // namespace
} // namespace tidelark
