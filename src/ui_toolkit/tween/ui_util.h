// Counting tweens for labels, and a few small helpers of the screens.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

#include <span>

namespace tidelark {

class Label;

struct UIUtil {
    /// Written in full while shorter than `bigAfterNumCharacters`, and as "1.23M" from there on.
    static Tween tweenBetweenValues(int64_t fromVal, int64_t toVal, float duration, const Handle<Label>& label,
                                    int bigAfterNumCharacters);
    /// The number takes the place of "{0}" in `format`.
    static Tween tweenBetweenValues(int64_t fromVal, int64_t toVal, float duration, const Handle<Label>& label,
                                    std::string format = "{0}");
    static Tween tweenBetweenValuesOrdinal(int fromVal, int toVal, float duration, const Handle<Label>& label,
                                           std::string format = "{0}");
    static Tween tweenAnchoredSize(float fromVal, float toVal, float duration, const Handle<RectTransform>& rectangle,
                                   Axis axis);

    static void resetTransform(const Handle<Node>& transform);
    static Vector3 getMeanVector(std::span<const Vector2> points);
    static bool isInBetween(float value, float min, float max) { return min <= value && value <= max; }
    static bool isViewportPointVisible(Vector3 point) {
        return isInBetween(point.x, 0, 1) && isInBetween(point.y, 0, 1) && point.z >= 0;
    }
};

} // namespace tidelark
