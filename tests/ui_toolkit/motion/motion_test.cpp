/*
 * Drives moving, sizing and fading components through simulated time and checks where they end up
 * and which events they raise on the way. Heights read midway through a tween allow a tolerance,
 * while the end sizes of tweens must match exactly. The blur test needs no scene, as it works
 * directly on a bitmap.
 */
#include "engine/ui/canvas_group.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/capture/screenshots.h"
#include "ui_toolkit/fitting/rect_fitters.h"
#include "ui_toolkit/motion/proximity.h"
#include "ui_toolkit/motion/ui_spawned_object.h"
#include "ui_toolkit/tween/bel_do_rect_transform.h"
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

namespace tidelark {
namespace {

using MotionTest = WiredTest;

TEST_F(MotionTest, ARunOfClonesCompletesOnceEvenWhenEachLandsBeforeTheNextLeaves) {
    const auto origin = make<UISpawnedObjectOrigin>(R"(
size: [10, 10]
UISpawnedObjectOrigin:
  {Clones: 2, spawnInterval: 1, cloneTemplate: Star, cloneDestination: Jar, spawnEvents: note(s), spawnCompleteEvents: note(done)}
children:
  - {name: Star, size: [10, 10], active: false, CanvasGroup: }
  - {name: Jar, size: [20, 20], position: [300, 0], UISpawnedObjectDestination: {hitEvents: note(h)}})");
    // Each clone lands (h) before the next one is spawned (s), so for a moment none is in flight
    // although the run is not over. The completion event must wait for the second landing and come
    // once.
    origin->OnSpawnClones();
    runSeconds(4);
    EXPECT_EQ(takeNotes(), "shshdone");
    // The two children left are Star and Jar, so the clones have been removed.
    EXPECT_EQ(root->childCount(), 2);

    origin->OnSpawnClones();
    // Five frames are enough for the first spawn but not for its landing. Disabling the origin
    // then ends the run: no hit, no second clone and no completion follow.
    runFrames(5);
    origin->disable();
    runSeconds(4);
    EXPECT_EQ(takeNotes(), "s");
}

TEST_F(MotionTest, APanelExpandsToItsActiveItemsAndARectangleTweenCompletesOnce) {
    const auto panel = make<BelDoVariableExpandCollapse>(R"(
size: [100, 40]
BelDoVariableExpandCollapse: {collapsedHeight: 40, heightItems: [A, B, C]}
children: [{name: A, size: [1, 20]}, {name: B, size: [1, 30], active: false}, {name: C, size: [1, 50]}])");
    panel->TweenOn();
    runSeconds(0.5);
    // B is inactive and not counted, so the open height is 40 + 20 + 50 = 110, and half a second
    // in the panel is midway between 40 and 110. Showing B during the tween moves the goal to 140.
    EXPECT_NEAR(panel->GetSize(), 75, 1);
    child("B")->show();
    runSeconds(1);
    EXPECT_EQ(panel->rect->height(), 140);

    const auto mover = make<BelDoRectTransform>("size: [1, 1]\nBelDoRectTransform: {loops: 2, ONTweenParameters: {end: "
                                                "{sizeDelta: [80, 60]}}, events: {OnONTweenComplete: note(done)}}");
    // Two loops are set, yet the completion event comes once, after the last of them.
    mover->TweenOn();
    runSeconds(3);
    EXPECT_EQ(takeNotes(), "done");
    EXPECT_EQ(mover->targetRectTransform->size(), Vector2(80, 60));
}

TEST_F(MotionTest, NearnessDecidesOpacityAndTouches) {
    const auto action = make<TransformProximityAction>("CanvasGroup:\nTransformProximityAction: {canvasGroup: root}");
    action->targetTransform = Node::create("Target");
    // The middle case is the telling one: at distance 18 the group can still be seen, at a fifth
    // of its opacity, but no longer takes touches.
    for (const auto& [distance, alpha, touchable] : {std::tuple{5, 1.0f, true}, {18, 0.2f, false}, {25, 0.0f, false}}) {
        action->targetTransform->setPosition({distance, 0, 0});
        runFrames();
        EXPECT_NEAR(action->canvasGroup->alpha, alpha, 1e-5);
        EXPECT_EQ(action->canvasGroup->touchable, touchable);
    }
}

TEST_F(MotionTest, ANarrowRectangleIsScaledDownToItsLeastAspect) {
    const auto fitter = make<ScaleToFitAspect>("size: [500, 1000]\nScaleToFitAspect:");
    runFrames();
    // The rectangle's aspect is 500 / 1000 = 0.5, and a scale of 0.889 fits a least aspect of
    // 0.5625, since 0.5 / 0.5625 = 0.889. The difference of 111.1 is 1000 * (1 - 0.889).
    EXPECT_NEAR(fitter->getScale().x, 0.889f, 1e-3);
    EXPECT_NEAR(fitter->getSizeDiff(), 111.1f, 0.1);
}

TEST(ScreenshotBlur, SpreadsAPixelEvenlyAndMakesThePictureOpaque) {
    Bitmap picture(5, 5);
    // A radius of 1 averages over a square of 3 by 3 pixels, so the red of 90 reaches all
    // neighbours, corners included, as 90 / 9 = 10. The pixel at (4, 2) is two columns away and
    // gets none, but its alpha must be 255 all the same.
    picture.setPixel(2, 2, {90, 0, 0, 255});
    ScreenshotToImage::blur(picture, 1);
    EXPECT_EQ(picture.pixel(1, 1), Color32(10, 0, 0, 255));
    EXPECT_EQ(picture.pixel(3, 3), Color32(10, 0, 0, 255));
    EXPECT_EQ(picture.pixel(4, 2), Color32(0, 0, 0, 255));
}

} // namespace
} // namespace tidelark
