/*
 * Touches templates with a simulated finger and checks which node is hit, what is clicked and how
 * far things scroll. The fixture's `press`, `move` and `release` each report input and run frames,
 * so their effects can be checked straight afterwards; `runSeconds` then gives coasting, springs
 * and page turns time to end. The throw test reports its input itself, because it has to choose
 * the length of each frame. Four tests share one template of pages inside a scroll view.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/page_view.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/pointer/hit_test.h"
#include "tests/engine/ui/ui_test.h"

#include <set>

namespace tidelark {
namespace {

class PointerTest : public UiTest {
protected:
    // Clicks of all buttons passed here go into the one counter.
    void countClicks(std::string_view name) {
        get<Button>(name)->onClick.connect(noOwner, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(PointerTest, TheFrontmostTouchableThingIsHit) {
    // `Back` covers the centre of the screen, so it is hit whenever `Front` is not. The touch area
    // spans 45 to 55 to the right of the centre, and its reach of 60 takes it across. The clip
    // spans 75 to 125, so its child of 900 is cut off before the centre.
    const std::pair<std::string, std::string> cases[]{
        {"Image: ", "Front"},
        {"TouchArea: {reach: 60}, size: 10, position: [50, 0]", "Front"},
        {"Image: {touchable: false}", "Back"},
        {"Image: , scale: 0", "Back"},
        {"Image: , Canvas: {enabled: false}", "Back"},
        {"Image: , Canvas: {overrideSorting: true, sortingOrder: -1}", "Back"},
        {"CanvasGroup: {touchable: false}, children: [{Image: }]", "Back"},
        {"CanvasGroup: {touchable: false}, children: [{name: Free, Image: , CanvasGroup: {ignoreParentGroups: true}}]",
         "Free"},
        {"Clip: , size: 50, position: [100, 0], children: [{Image: , size: 900}]", "Back"},
    };
    for (const auto& [front, expected] : cases) {
        const auto root = show("{size: 500, children: [{name: Back, Image: }, {name: Front, " + front + "}]}");
        EXPECT_EQ(hitTest(Canvas::designSize / 2.0f)->name, expected) << front;
        EXPECT_EQ(HitTester().at(Canvas::designSize / 2.0f)->name, expected) << front;
        root->destroyNow();
    }
}

TEST_F(PointerTest, OneTesterFindsWhatEachHitTestFindsAllOverTheScreen) {
    show(
        "{size: 500, children: [{name: Back, Image: }, {name: Clip, Clip: , size: 100, position: [100, 0], children: "
        "[{name: Clipped, Image: , size: 300}]}, {name: Area, TouchArea: {reach: 40}, size: 20, position: [-100, 50]}, "
        "{name: Group, CanvasGroup: {touchable: false}, size: 200, position: [0, -150], children: [{name: Passed, "
        "Image: }, {name: Free, Image: , size: 50, CanvasGroup: {ignoreParentGroups: true}}]}]}");
    const HitTester tester;
    std::set<std::string> found;
    // A step of 20 is finer than the smallest target, the 50 units of `Free`, so no target can
    // slip between the points.
    for (float x = 0; x < Canvas::designSize.x; x += 20) {
        for (float y = 0; y < Canvas::designSize.y; y += 20) {
            const Handle<Node> hit = hitTest({x, y});
            EXPECT_EQ(tester.at({x, y}), hit) << x << ", " << y;
            found.insert(hit ? hit->name : "");
        }
    }
    // Shows that the sweep met every kind of target, as two testers that found nothing would agree
    // too. `Passed` is missing because its group lets touches through.
    EXPECT_EQ(found, (std::set<std::string>{"", "Back", "Clipped", "Area", "Free"}));
}

TEST_F(PointerTest, AClickNeedsAPressAndAReleaseOnAWorkingButton) {
    show("{name: Go, size: 200, Button: , children: [{name: Bar, size: 100, Image: , Slider: {interactable: false}}]}");
    countClicks("Go");
    // The slider on top is not interactable, so the tap goes through to the button beneath.
    tap("Bar");
    EXPECT_EQ(clicks, 1);

    // The button reaches 100 from its centre, so the finger lets go outside it. Losing the focus
    // during a press cancels the click as well.
    swipe("Go", {300, 0});
    press("Go");
    Input::report(WindowEvent::FocusLost);
    release();
    get<Button>("Go")->setInteractable(false);
    tap("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonMayDestroyItselfWhilePressed) {
    const auto root = show("{name: Go, size: 200, PressRelay: , Button: }");
    // The node goes away while its own release is being handled, before the tap is over. The
    // captured handle then tests false.
    get<PressRelay>("Go")->onUp.connect(noOwner, [root] { root->destroyNow(); });
    tap("Go");
    EXPECT_FALSE(root);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    show("{ToggleGroup: , Row: , children: [{name: A, size: 200, Toggle: {isOn: true, group: parent}}, {name: B, size: "
         "200, Toggle: {group: parent}}]}");
    std::string changes;
    for (const char* name : {"A", "B"})
        get<Toggle>(name)->onValueChanged.connect(noOwner,
                                                  [&, name](bool on) { changes += name + std::to_string(on); });
    tap("B");
    tap("B");
    // A goes off before B comes on, and the second tap changes nothing, since the group will not
    // let its last toggle go off.
    EXPECT_EQ(changes, "A0B1");
}

// The content is 300 + 400 + 3300 = 4000 tall in a view of 1000, so offsets run from 0 to 3000,
// and `Last` starts at 700.
constexpr std::string_view pagesInAScrollView = R"(
name: View
size: [800, 1000]
ScrollView:
children:
  - name: Content
    Column:
    children:
      - {name: Go, size: [0, 300], Button: }
      - {name: Pages, size: [0, 400], PageView: , children: [{children: [{name: Page$number, each: 3, Image: }]}]}
      - {name: Last, size: [0, 3300]}
)";

TEST_F(PointerTest, ADragGoesToTheScrollerOfItsDirectionAndClicksNothing) {
    show(pagesInAScrollView);
    countClicks("Go");
    const auto view = get<ScrollView>("View");
    // More sideways than upward, so the page view takes the drag and the scroll view around it
    // stays at 0.
    swipe("Pages", {-150, 30});
    runSeconds(1);
    EXPECT_EQ(get<PageView>("Pages")->currentPage(), 1);
    EXPECT_EQ(get("Page2")->screenRect(), get("Pages")->screenRect());
    EXPECT_EQ(view->offset(), 0);

    press("Go");
    // The content follows the finger, which is therefore still on the button when it lets go. The
    // drag alone must cancel the click.
    move({0, 100}, 2);
    runSeconds(0.5);
    release();
    runSeconds(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->offset(), 100, 0.5) << "A pause before letting go cancels the throw";
}

TEST_F(PointerTest, AScrollViewCoastsSpringsBackAndFollowsItsContent) {
    show(pagesInAScrollView);
    const auto view = get<ScrollView>("View");
    // Pulls the content down past its top, which makes the offset negative until it springs back.
    swipe("Go", {0, -300});
    EXPECT_LT(view->offset(), 0);
    runSeconds(1.5);
    EXPECT_EQ(view->offset(), 0);

    swipe("Pages", {0, 200});
    runSeconds(4);
    // The finger covers just 200 units; the rest is coasting.
    EXPECT_GT(view->offset(), 600);
    EXPECT_NEAR(view->offsetOf(*get("Last")), 700, 0.01);

    get("Content")->setY(3000);
    runFrames();
    // At 3000 the end of the content is reached, where the normalized position is 0.
    EXPECT_NEAR(view->normalizedPosition(), 0, 1e-4);
}

// A real window draws its frames as the machine allows, not evenly: the same movement of the hand throws the content
// as far whether the frames come at 60 or 20 a second, or one of them is long.
TEST_F(PointerTest, AThrowFollowsTheHandInRealTimeHoweverTheFramesFall) {
    struct Timing {
        std::string_view name;
        double frameSeconds;
        // Seconds from the start of the movement, and the length of the one long frame; a length
        // of 0 means there is none.
        double longFrameFrom = 0, longFrameSeconds = 0;
    };
    // The finger moves 1000 units a second for half a second, and is still for `pause` before it lets go.
    const auto throwDistance = [&](const Timing& timing, double pause) {
        show(pagesInAScrollView);
        const auto view = get<ScrollView>("View");
        const Vector2 start = get("Go")->screenRect().center();
        const double release = 0.5 + pause;
        Input::report(PointerInput{PointerInput::Phase::Down, 0, start});
        runtime->frame(timing.frameSeconds);
        bool longFrameDue = timing.longFrameSeconds > 0;
        // Steps of 1/60 add up with rounding errors, and the small tolerance keeps them from
        // leaving a tiny extra frame at the end.
        for (double time = 0; time < release - 1e-9;) {
            const bool longFrame = longFrameDue && time >= timing.longFrameFrom;
            if (longFrame) longFrameDue = false;
            // The last frame is cut short so that every timing lets go at the same moment.
            const double seconds = std::min(longFrame ? timing.longFrameSeconds : timing.frameSeconds, release - time);
            time += seconds;
            // The finger's place comes from the time and not from the frame count: a long frame
            // from 0.2 to 0.45 s moves it 250 units at once.
            const Vector2 finger = start + Vector2(0, 1000 * float(std::min(time, 0.5)));
            Input::report(PointerInput{PointerInput::Phase::Move, 0, finger});
            if (time >= release - 1e-9) Input::report(PointerInput{PointerInput::Phase::Up, 0, finger});
            runtime->frame(seconds);
        }
        runSeconds(4);
        const double offset = view->offset();
        canvas->node()->destroyNow();
        // With no canvas left, `show` makes a new one, and the next throw starts from fresh
        // content.
        canvas = {};
        return offset;
    };
    const Timing even{"60 a second", 1.0 / 60};
    for (const double pause : {0.0, 0.05}) {
        const double expected = throwDistance(even, pause);
        for (const Timing& timing : {Timing{"20 a second", 1.0 / 20}, Timing{"a long frame", 1.0 / 60, 0.2, 0.25}})
            EXPECT_NEAR(throwDistance(timing, pause), expected, 0.05 * expected)
                << timing.name << ", letting go " << pause << " s after the last move";
    }
}

TEST_F(PointerTest, AGlideSaysWhetherItArrived) {
    show(pagesInAScrollView);
    const auto view = get<ScrollView>("View");
    const auto replaced = view->glideTo(500, 1);
    const auto dragged = view->glideTo(900, 1);
    swipe("View", {0, 100});
    // A glide reports false when another replaces it or a finger takes over.
    EXPECT_FALSE(replaced.result());
    EXPECT_FALSE(dragged.result());
    // A target past the end is held to the greatest offset, 3000, and reaching that counts as
    // arriving.
    EXPECT_TRUE(await(view->glideTo(99999, 0.2f)));
    EXPECT_EQ(view->offset(), 3000);
}

} // namespace
} // namespace tidelark
