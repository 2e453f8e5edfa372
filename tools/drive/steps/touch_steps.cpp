// Steps that touch and type. Distances are design pixels, of which the screen is 1080 wide, and y runs down.
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/text_input.h"
#include "tools/drive/finger.h"
#include "tools/drive/node_query.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

// Turns design pixels into screen pixels and flips y, which runs up in the engine. On a screen 540
// wide the factor is 0.5, so "100 40" becomes (50, -20).
Vector2 readOffset(const Arguments& arguments, std::size_t first) {
    constexpr float designWidth = 1080;
    return Vector2(arguments.number(first), -arguments.number(first + 1)) * (float(Screen::width()) / designWidth);
}

// Measures from the top left corner, which lies at y = height in the engine. On a screen of 540 by
// 960, "100 40" gives (50, 940).
Vector2 readPoint(Journey& journey, const Arguments& arguments) {
    journey.game();
    return Vector2(0, Screen::height()) + readOffset(arguments, 0);
}

void tapNode(Journey& journey, const Arguments& arguments) {
    Finger finger(journey);
    finger.tap(finger.waitToReach(arguments[0]));
}
const Step tap("tap NODE", "Touches a control and lets go.", tapNode);

void tapLabel(Journey& journey, const Arguments& arguments) {
    Finger finger(journey);
    finger.tap(finger.waitToReachText(arguments[0]));
}
void tapTwice(Journey& journey, const Arguments& arguments) {
    Finger finger(journey);
    // The point is found once and used for both taps. Looking it up again would wait for the
    // control to be reachable, and the second tap has to land even when the first has already
    // covered or moved it.
    const auto point = finger.waitToReach(arguments[0]);
    finger.tap(point);
    finger.tap(point);
}
const Step twice("tap NODE twice", "Taps it, and again at once, while what the first tap began is under way.",
                 tapTwice);

const Step tapText("tap text TEXT", "Taps the control that carries this text.", tapLabel);

/// For what a real server draws: a case of two lures or of five.
void tapUntil(Journey& journey, const Arguments& arguments) {
    constexpr int mostTaps = 50;
    constexpr double waitAfterTap = 2;
    const auto shown = [&] {
        return std::ranges::any_of(findNodes(arguments[1]), [](const Handle<Node>& node) { return isVisible(*node); });
    };
    Finger finger(journey);
    const double limit = journey.timeLimit;
    // The wait comes before the tap, so a node that is already visible costs no tap, and the
    // fiftieth tap still gets its own wait before the step fails.
    for (int taps = 0;; ++taps) {
        // The short limit holds for this one wait. It is put back straight away, so that reaching
        // the control again, and the steps that follow, have the journey's full time.
        journey.timeLimit = waitAfterTap;
        const bool done = journey.runUntil(shown);
        journey.timeLimit = limit;
        if (done) return;
        if (taps == mostTaps) fail("{} was not shown after {} taps", arguments[1], mostTaps);
        finger.tap(finger.waitToReach(arguments[0]));
    }
}
const Step until("tap NODE until NODE", "Taps it again and again until the other can be seen.", tapUntil);

const Step tapAt("tap at X Y", "Taps whatever is there, in design pixels from the top left.",
                 [](Journey& journey, const Arguments& arguments) {
                     Finger(journey).tap(readPoint(journey, arguments));
                 });

void pressNode(Journey& journey, const Arguments& arguments) {
    Finger finger(journey);
    // The touch stays down when this Finger goes out of scope. The move and release steps make a
    // Finger of their own and carry on with the same touch.
    finger.press(finger.waitToReach(arguments[0]));
}
const Step press("press NODE", "Touches a control and holds it.", pressNode);

const Step pressAt("press at X Y", "Holds whatever is there.", [](Journey& journey, const Arguments& arguments) {
    Finger(journey).press(readPoint(journey, arguments));
});

void moveFinger(Journey& journey, const Arguments& arguments) {
    // Continues a touch that an earlier press step began, over 0.3 seconds unless a time is given.
    Finger(journey).moveBy(readOffset(arguments, 0), arguments.size() > 2 ? arguments.number(2) : 0.3);
}
const Step move("move DX DY [SECONDS]", "Moves the held finger; y runs down.", moveFinger);

const Step release("release", "Lets go.", [](Journey& journey, const Arguments&) { Finger(journey).release(); });

void dragNode(Journey& journey, const Arguments& arguments) {
    Finger finger(journey);
    finger.press(finger.waitToReach(arguments[0]));
    finger.moveBy(readOffset(arguments, 1), 0.3);
    // The finger rests before it lets go, so that the drag does not end as a flick. swipeNode
    // leaves this pause out.
    journey.runFor(0.3);
    finger.release();
}
const Step drag("drag NODE DX DY", "Drags by design pixels, and stops before letting go.", dragNode);

void swipeNode(Journey& journey, const Arguments& arguments) {
    Finger finger(journey);
    finger.press(finger.waitToReach(arguments[0]));
    // The release is part of the movement itself, over a shorter time, so the finger is still
    // moving when it lifts.
    finger.moveBy(readOffset(arguments, 1), 0.12, /*letGo=*/true);
}
const Step swipe("swipe NODE DX DY", "Flicks, letting go in mid-move.", swipeNode);

// Reports the event straight to the input system, without a finger, and runs a frame so that the
// game has had a chance to handle it before the next step begins.
void strike(Journey& journey, InputEvent event) {
    journey.game();
    Input::report(std::move(event));
    journey.runFrame();
}

void typeText(Journey& journey, const Arguments& arguments) {
    // Checked before anything is sent, since the step does not choose an input itself. The text
    // then goes in as one event and not letter by letter.
    if (!TextInput::focused()) fail("no text input has the focus; tap one first");
    strike(journey, TypedInput{arguments[0]});
}
const Step type("type TEXT", "Types into the input that has the focus.", typeText);

void pressKey(Journey& journey, const Arguments& arguments) {
    // Names must match exactly, in lower case. The phone's back key is not among them, as it has
    // its own step.
    static const std::map<std::string, Key> keys{
        {"enter", Key::Enter}, {"backspace", Key::Backspace},  {"delete", Key::Delete},
        {"left", Key::Left},   {"right", Key::Right},          {"home", Key::Home},
        {"end", Key::End},     {"select-all", Key::SelectAll}, {"copy", Key::Copy},
        {"cut", Key::Cut},     {"paste", Key::Paste},
    };
    const auto found = keys.find(arguments[0]);
    if (found == keys.end()) fail("the keys are {}", fmt::join(std::views::keys(keys), ", "));
    strike(journey, KeyInput{found->second});
}
const Step key("key NAME", "enter, backspace, select-all, paste and so on.", pressKey);

const Step back("back", "Presses the phone's back key.",
                [](Journey& journey, const Arguments&) { strike(journey, KeyInput{Key::Back}); });

} // namespace
} // namespace tidelark
