/*
 * Exercises a manager that plays all the tweens of a node as one show or hide, together with the
 * screen's visibility manager, which counts what is visible. All but the last test work on the
 * fixture's panel: showing it raises the count to one, hiding it brings the count back to zero,
 * and the canvas is switched off some time after that. Phases, counts and events are read at
 * moments chosen to fall inside or after the tweens.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"
#include "ui_toolkit/tween/bel_tween_manager.h"
#include "ui_toolkit/tween/visibility_manager.h"

namespace tidelark {
namespace {

using Phase = BelTweenManager::PhaseState;

class TweenManagerTest : public UiTest {
protected:
    // The fade and the scale differ in length both ways: 0.2 and 0.4 seconds to show, 0.2 and 0.1
    // to hide. This lets a test tell waiting for the longest tween from waiting for the first to
    // end.
    TweenManagerTest() {
        Node::create("Delays")->addComponent<DelayedActionDispatcher>();
        screen = show(R"(
Canvas:
VisibilityManager: {disableCanvasesWhenOff: self}
children:
  - name: Panel
    CanvasGroup:
    BelDoFade: {onParameters: {duration: 0.2}, offParameters: {duration: 0.2}}
    BelDoScale: {onParameters: {duration: 0.4}, offParameters: {duration: 0.1}}
    BelTweenManager: {canvasGroup: self, options: {visibilityManager: root}}
)")
                     ->getComponent<VisibilityManager>();
        panel = get<BelTweenManager>("Panel");
    }

    Handle<VisibilityManager> screen;
    Handle<BelTweenManager> panel;
};

TEST_F(TweenManagerTest, TakesTouchesOnlyWhileOnAndSwitchesTheCanvasOffLater) {
    const auto group = panel->canvasGroup;
    panel->On();
    // After 0.3 seconds the fade is over and the scale is not, so the panel is still Showing and
    // takes no touches. At 0.5 seconds both have ended.
    runSeconds(0.3);
    EXPECT_EQ(panel->Phase(), Phase::Showing);
    EXPECT_FALSE(group->touchable);
    runSeconds(0.2);
    EXPECT_EQ(panel->Phase(), Phase::On);
    EXPECT_TRUE(group->touchable);

    panel->Off();
    // Touches stop with the call itself, before any frame of the hide has run.
    EXPECT_FALSE(group->touchable);
    runSeconds(2);
    EXPECT_EQ(panel->Phase(), Phase::Off);
    // The hide took 0.2 seconds, yet the canvas is still enabled after 2 and disabled after 3:
    // switching it off has a delay of its own.
    EXPECT_TRUE(screen->getComponent<Canvas>()->enabled());
    runSeconds(1);
    EXPECT_FALSE(screen->getComponent<Canvas>()->enabled());
}

TEST_F(TweenManagerTest, HoldsOneCountHoweverItIsShownAgain) {
    // Each entry names a way of showing a panel that is already on. The 0.15 seconds fall inside
    // the hide, when the scale has ended and the fade has not. The entry with loops stands last
    // because it changes the options of the panel that the rounds share.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"in mid-hide", [&] { panel->Off(), runSeconds(0.15), panel->On(); }},
        {"after SetOff", [&] { panel->SetOff(), panel->On(); }},
        {"SetOn while on", [&] { panel->SetOn(); }},
        {"SetOn in mid-hide", [&] { panel->Off(), runSeconds(0.15), panel->SetOn(); }},
        {"enabled again", [&] { panel->node()->hide(), panel->node()->show(); }},
        {"restarted", [&] { panel->Restart(); }},
        {"with loops", [&] { panel->options.loops = 2, panel->On(); }},
    };
    for (const auto& [name, showAgain] : ways) {
        SCOPED_TRACE(name);
        panel->On();
        runSeconds(1);
        showAgain();
        runSeconds(1);
        // The manager must add itself once however it is shown; a second count would also keep the
        // screen visible after the Off below.
        EXPECT_EQ(screen->visible, 1);
        panel->Off();
        runSeconds(1);
        EXPECT_EQ(screen->visible, 0);
    }
}

TEST_F(TweenManagerTest, PlaysItsPassesAgainForARepeatedOn) {
    int passes = 0, completions = 0;
    panel->options.loops = 3;
    panel->options.delayBetweenLoops = 0.1f;
    panel->visibilityEvents.onTweenOn.connect(noOwner, [&] { ++passes; });
    panel->visibilityEvents.onONTweensComplete.connect(noOwner, [&] { ++completions; });
    // Each pass raises onTweenOn, but completion is raised once, after the third. At 0.4 seconds a
    // pass and 0.1 between them a run takes about 1.4 seconds, so 3 are ample. The counters are
    // not reset: the second round, which starts with the panel already on, must bring them to 6
    // and 2.
    for (int round = 1; round <= 2; ++round) {
        panel->On();
        runSeconds(3);
        EXPECT_EQ(passes, 3 * round);
        EXPECT_EQ(completions, round);
    }
}

TEST_F(TweenManagerTest, NeedsPermissionAndYieldsToAForcedOff) {
    panel->options.permissionMode = PermissionModes::RequirePermission;
    panel->SetShowPermission(false);
    panel->On();
    EXPECT_FALSE(panel->IsVisible());

    int shows = 0;
    screen->events.onShow.connect(noOwner, [&] { ++shows; });
    // While the screen is forced off, showing the panel raises no onShow. The request is not lost,
    // though: resetting the screen raises the event once without another call to On.
    screen->SwitchOff();
    panel->SetShowPermission(true);
    panel->On();
    EXPECT_EQ(shows, 0);
    screen->ResetVisibilityState();
    EXPECT_EQ(shows, 1);
}

TEST_F(TweenManagerTest, EveryKindOfTweenReachesBothLooks) {
    const auto node = show(R"(
size: 100
Image:
LayoutElement:
BelDoImageColor: {onParameters: {endColor: "#FF0000"}}
BelDoLayoutElement: {onParameters: {toggledMinHeight: 80}}
BelDoPivot: {ONTweenParameters: {endPivot: [0, 1]}}
BelDoRotate: {onParameters: {endRotation: [0, 0, 270]}}
BelDoMoveTransform: {isLocal: true, targetTransform: Picture, onParameters: {endPosition: [0, 20, 0]}}
BelDoRawImageUV: {rawImage: Picture, onParameters: {endValues: [0, 0, 1, 1]}}
BelTweenManager: {startBehavior: PlayAutomatically}
children: [{name: Picture, size: 10, RawImage: }]
)");
    // Reads one number for each tween, in a fixed order: green, minimum height, pivot, rotation,
    // position and UV width. Rounding lets the angle and the position be compared exactly, and the
    // remainder makes a full turn of 360 read as 0.
    const auto look = [&] {
        return std::array{node->getComponent<Image>()->color().g,
                          *node->getComponent<LayoutElement>()->minSize(Axis::Vertical),
                          node->getComponent<RectTransform>()->pivot().y * 2,
                          std::fmod(std::round(node->eulerAngles().z), 360.0f),
                          std::round(find("Picture")->localPosition().y),
                          get<RawImage>("Picture")->uvRect().width};
    };
    runSeconds(1.2);
    EXPECT_EQ(look(), (std::array<float, 6>{0, 80, 2, 270, 20, 1}));
    node->getComponent<BelTweenManager>()->Off();
    runSeconds(0.6);
    // The indices follow the order in look: green is back at 1, and the minimum height, the
    // rotation and the UV width are 0.
    EXPECT_EQ(look()[0], 1);
    EXPECT_EQ(look()[1], 0);
    EXPECT_EQ(look()[3], 0);
    EXPECT_EQ(look()[5], 0);
}

} // namespace
} // namespace tidelark
