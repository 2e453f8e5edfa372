/*
 * Reads edge distances from JSON and maps each anchor name to a part of the unit square, from
 * which alignments are derived.
 */
#include "engine/ui/geometry.h"

#include "engine/json/codec.h"

#include <array>

namespace tidelark {
namespace {

Edges readEdges(const Json& json) {
    if (json.isNumber()) return Edges::all(json.asFloat());
    // The index wraps round, so `[8, 4]` gives left 8, top 4, right 8 and bottom 4. It is first
    // called after the size check, which keeps an empty array from a division by zero.
    const auto at = [&](std::size_t index) { return json[index % json.size()].asFloat(); };
    if (json.size() != 2 && json.size() != 4) json.failExpected("one, two or four distances");
    return {at(0), at(1), at(2), at(3)};
}

} // namespace

DESCRIBE_ENUM(Axis, Horizontal, Vertical);
DESCRIBE_ENUM(Anchor, Auto, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopStretch,
              MiddleStretch, BottomStretch, LeftStretch, CenterStretch, RightStretch, Fill);

DESCRIBE(Edges) {
    FIELDS(left, top, right, bottom);
    COPIED_WHOLE();
    JSON_READER(readEdges);
}

// The table is indexed by the enum's value, so its rows must keep the order of `Anchor`. Each is
// x, y, width and height; `Auto` gives the whole square, like `Fill`.
Rect anchorArea(Anchor anchor) {
    // clang-format off
    static constexpr std::array<Rect, int(Anchor::Fill) + 1> areas{{
        {0, 0, 1, 1},
        {0, 1, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0},
        {0, 0.5f, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0.5f, 0, 0},
        {0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0},
        {0, 1, 1, 0}, {0, 0.5f, 1, 0}, {0, 0, 1, 0},
        {0, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 1},
        {0, 0, 1, 1},
    }};
    // clang-format on
    return areas.at(int(anchor));
}

float alignmentOf(Anchor anchor, Axis axis) {
    const Vector2 point = anchorArea(anchor).center();
    // Flips y, as anchors count upward and alignment downward: `TopRight` has its centre at (1, 1)
    // and gives 1 across and 0 down. Stretched axes give 0.5.
    return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

} // namespace tidelark
