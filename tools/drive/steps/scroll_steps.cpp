// Steps that drag a list until something comes into view.
#include "engine/ui/controls/scroller.h"
#include "tools/drive/finger.h"
#include "tools/drive/node_query.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

using Finder = std::vector<Handle<Node>> (*)(const std::string&);

// Gives the first scroller found in or beneath a matching node. Matches without one are passed
// over, and the step fails when none has one.
Handle<Scroller> scrollerIn(const std::string& query) {
    for (const Handle<Node>& node : findNodes(query))
        if (const auto scroller = node->getComponentInChildren<Scroller>()) return scroller;
    fail("nothing in {} scrolls", query);
}

// The centre is what counts, so a row cut by the viewport's edge is in view once its middle is
// inside.
bool isInView(const Scroller& scroller, const Handle<Node>& node) {
    return node->isDescendantOf(scroller.node()) && isVisible(*node) &&
           scroller.rectTransform()->screenRect().contains(screenRectOf(*node).value().center());
}

/// Drags by a share of the viewport, towards the end when it is positive. False when the content did not follow.
bool dragAlong(Journey& journey, const std::string& query, float share) {
    Finger finger(journey);
    finger.press(finger.waitToReach(query));
    const Handle<Scroller> scroller = scrollerIn(query);
    const double before = scroller->offset();
    // The finger goes up or left for a positive share. With a viewport 800 high, 0.6 moves it 480
    // up and -0.6 moves it 480 down.
    const Vector2 forward = scroller->direction == Axis::Vertical ? Vector2(0, 1) : Vector2(-1, 0);
    finger.moveBy(forward * scroller->rectTransform()->screenRect().size() * share, 0.15);
    // The finger rests before it lets go, and the content then has half a second to settle before
    // its offset is compared.
    journey.runFor(0.2);
    finger.release();
    journey.runFor(0.5);
    return std::abs(scroller->offset() - before) > 2;
}

template <Finder find>
void scrollTo(Journey& journey, const Arguments& arguments) {
    Finger(journey).waitToReach(arguments[0]);
    const Handle<Scroller> scroller = scrollerIn(arguments[0]);
    const auto arrived = [&] {
        return std::ranges::any_of(find(arguments[1]), [&](const auto& node) { return isInView(*scroller, node); });
    };
    // The first pass ends at the node or where a drag no longer moves the content; the second goes
    // back past the start for nodes that lay before it. A drag of 0.6 is less than a viewport, so
    // successive views overlap: 0 to 1000, then about 600 to 1600.
    for (const float share : {0.6f, -0.6f})
        while (!arrived() && dragAlong(journey, arguments[0], share)) {
        }
    if (!arrived()) fail("it did not come into view between the two ends");
}

const Step toNode("scroll LIST to NODE", "Drags the list until that node is in view.", scrollTo<findNodes>);
const Step toText("scroll LIST to text TEXT", "The same, for a label.", scrollTo<findLabels>);

} // namespace
} // namespace tidelark
