/*
 * Reports pointer events to the game's input and runs a frame after them, so the game has handled
 * each step when the call returns. A touch goes down with press, may move, and ends with release;
 * waitToReach finds a point worth pressing first. Whether the finger is down is read from the
 * input's touches, not kept here.
 */
#include "tools/drive/finger.h"

#include "engine/input/input.h"
#include "tools/drive/node_query.h"
#include "tools/drive/sight.h"

namespace tidelark {
namespace {

using Phase = PointerInput::Phase;

/// Pixels a frame. A control that only pulses or bobs counts as still.
constexpr float stillSpeed = 1.5f;

// The first node that can be touched wins, in the order of the query.
std::optional<Vector2> pointOnAny(const std::vector<Handle<Node>>& nodes) {
    for (const Handle<Node>& node : nodes)
        if (const auto point = pointToTouch(node)) return point;
    return std::nullopt;
}

} // namespace

Vector2 Finger::waitToReach(const std::string& query) {
    return waitToReach([&] { return findNodes(query); }, [&] { return explainMissingNode(query); });
}

Vector2 Finger::waitToReachText(const std::string& text) {
    return waitToReach([&] { return findLabels(text); }, [] { return "no visible label says that"; });
}

// Needs a touchable point in two successive checks, a frame apart and less than stillSpeed from
// each other, so it takes at least one frame.
Vector2 Finger::waitToReach(const std::function<std::vector<Handle<Node>>()>& find,
                            const std::function<std::string()>& explainMissing) {
    std::optional<Vector2> point;
    const bool reached = _journey.runUntil([&] {
        const std::optional<Vector2> previous = std::exchange(point, pointOnAny(find()));
        return point && previous && glm::distance(*point, *previous) < stillSpeed;
    });
    if (reached) return *point;

    // Looks again after the time ran out, to say for up to five nodes whether they are covered or
    // still moving.
    const std::vector<Handle<Node>> nodes = find();
    if (nodes.empty()) fail("{}", explainMissing());
    std::vector<std::string> reasons;
    for (const Handle<Node>& node : nodes | std::views::take(5)) {
        const Aim aim = aimAt(node);
        reasons.push_back(fmt::format("{} {}", fullPath(*node), aim.point ? "keeps moving" : aim.obstacle));
    }
    fail("{}", fmt::join(reasons, "\n  "));
}

void Finger::press(Vector2 point) {
    if (isDown()) fail("the finger is still down; release it first");
    report(Phase::Down, point);
}

void Finger::moveBy(Vector2 pixels, double seconds, bool letGo) {
    if (!isDown()) fail("the finger is not down");
    const Vector2 start = Input::pointerPosition();
    // At least one frame, so a move of zero seconds still arrives.
    const int frames = std::max(1, int(seconds / Journey::frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start rather than added up, so the last frame lands on start + pixels
        // without rounding drift.
        const Vector2 point = start + pixels * (float(frame) / float(frames));
        // Input::report runs no frame, so this move and the release below reach the game in the
        // same one.
        if (letGo && frame == frames) Input::report(PointerInput{.phase = Phase::Move, .position = point});
        report(letGo && frame == frames ? Phase::Up : Phase::Move, point);
    }
}

void Finger::release() {
    report(Phase::Up, Input::pointerPosition());
}

void Finger::tap(Vector2 point) {
    press(point);
    // One more frame between down and up, besides the one that press runs.
    _journey.runFrame();
    release();
}

bool Finger::isDown() const {
    return std::ranges::any_of(Input::touches(), [](const Touch& touch) { return !touch.isOver(); });
}

void Finger::report(Phase phase, Vector2 point) {
    // Starts the game if it is not running yet, before the input gets the event.
    _journey.game();
    Input::report(PointerInput{.phase = phase, .position = point});
    _journey.runFrame();
}

} // namespace tidelark
