// The small values that interface layout is written in.
#pragma once

#include "engine/math/rect.h"

namespace tidelark {

/// Also the index of a vector's x or y.
enum class Axis { Horizontal, Vertical };

constexpr Axis across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}
inline float along(Vector2 vector, Axis axis) {
    return vector[int(axis)];
}

/// Distances inward from four edges. A template writes `48`, `[horizontal, vertical]`, `[left, top, right, bottom]` or
/// `{top: 48}`.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Edges all(float distance) { return {distance, distance, distance, distance}; }

    Vector2 low() const { return {left, bottom}; }
    Vector2 high() const { return {right, top}; }
    /// Layout starts at the left and at the top.
    float start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float total(Axis axis) const { return along(low() + high(), axis); }
    Rect inset(const Rect& rect) const { return Rect::fromMinMax(rect.min() + low(), rect.max() - high()); }
    Rect outset(const Rect& rect) const { return Rect::fromMinMax(rect.min() - low(), rect.max() + high()); }

    bool operator==(const Edges&) const = default;
};

// clang-format off
/// A point of a rectangle, a whole edge or middle line of it, or all of it.
enum class Anchor {
    /// Centred along an axis that has a size of its own, and stretched along one that has none.
    Auto,
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    TopStretch, MiddleStretch, BottomStretch,
    LeftStretch, CenterStretch, RightStretch,
    Fill,
};
// clang-format on

/// The part of the unit square that the anchor names; y is up.
Rect anchorArea(Anchor anchor);
/// 0 for the left or the top, 1 for the right or the bottom.
float alignmentOf(Anchor anchor, Axis axis);

} // namespace tidelark
