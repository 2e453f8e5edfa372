// An axis-aligned rectangle: its lowest corner and its size.
#pragma once

#include "engine/math/vector.h"

namespace tidelark {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Swapped corners give a negative size, which isEmpty reports as empty.
    static Rect fromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect fromMinSize(Vector2 min, Vector2 size) { return {min.x, min.y, size.x, size.y}; }

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return pointAt({0.5f, 0.5f}); }
    /// (0, 0) is the lowest corner and (1, 1) the highest.
    Vector2 pointAt(Vector2 fraction) const { return min() + size() * fraction; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // The low edges are inside and the high edges are not, so a point on the border of two
    // adjoining rectangles belongs to one of them.
    bool contains(Vector2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    // The high corner is held at or above the low one, so separate rectangles give a zero size,
    // not a negative one: spans 0..2 and 5..6 give 5..5. Touching edges also give zero, so they do
    // not overlap.
    Rect intersection(const Rect& other) const {
        const Vector2 low = glm::max(min(), other.min());
        return fromMinMax(low, glm::max(low, glm::min(max(), other.max())));
    }
    // An empty rectangle still counts: uniting with a default Rect takes in the origin.
    Rect united(const Rect& other) const {
        return fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    Rect expanded(float margin) const { return fromMinMax(min() - margin, max() + margin); }

    bool operator==(const Rect&) const = default;
};

} // namespace tidelark
