/*
 * Runs a number or a length from one value to another over time and writes it to a label or a
 * rectangle, beside two small vector and transform helpers. The label tweens differ in how they
 * word the running value, and each hands that step to count() as a lambda. The lambdas run after
 * the call that made them has returned, so they capture handles and formats by value.
 */
#include "ui_toolkit/tween/ui_util.h"

#include "core/numbers/number_extensions.h"
#include "engine/strings/format.h"
#include "engine/strings/utf8.h"
#include "engine/text/label.h"

#include <numeric>

namespace tidelark {
namespace {

template <class Format>
Tween count(int64_t from, int64_t to, float seconds, const Handle<Label>& label, Format format) {
    return tweenValue(label, from, to, seconds, [label, format](int64_t value) { label->setText(format(value)); });
}

} // namespace

Tween UIUtil::tweenBetweenValues(int64_t fromVal, int64_t toVal, float duration, const Handle<Label>& label,
                                 int bigAfterNumCharacters) {
    return count(fromVal, toVal, duration, label, [bigAfterNumCharacters](int64_t value) {
        // The limit is held against the whole formatted text, so separators and a minus sign use
        // it up too. With a limit of 6, five characters stay in full and six go to the short form.
        const auto full = formatNumber(value, "N0");
        return int(codePointCount(full)) < bigAfterNumCharacters ? full : NumberExtensions::toBigRounded(value, "N1");
    });
}

Tween UIUtil::tweenBetweenValues(int64_t fromVal, int64_t toVal, float duration, const Handle<Label>& label,
                                 std::string format) {
    return count(fromVal, toVal, duration, label,
                 [format](int64_t value) { return formatText(format, formatNumber(value, "N0")); });
}

Tween UIUtil::tweenBetweenValuesOrdinal(int fromVal, int toVal, float duration, const Handle<Label>& label,
                                        std::string format) {
    // Both ends are ints, so a value between them survives the cast back.
    return count(fromVal, toVal, duration, label,
                 [format](int64_t value) { return formatText(format, NumberExtensions::toOrdinal(int(value), "N0")); });
}

Tween UIUtil::tweenAnchoredSize(float fromVal, float toVal, float duration, const Handle<RectTransform>& rectangle,
                                Axis axis) {
    return tweenValue(rectangle, fromVal, toVal, duration,
                      [rectangle, axis](float length) { rectangle->setSize(axis, length); });
}

void UIUtil::resetTransform(const Handle<Node>& transform) {
    transform->setLocalPosition({});
    transform->setLocalScale(Vector3(1));
    transform->setLocalRotation({});
}

Vector3 UIUtil::getMeanVector(std::span<const Vector2> points) {
    // No points give the zero vector instead of a division by zero; (0, 0) and (4, 2) give (2, 1,
    // 0).
    if (points.empty()) return {};
    return {std::accumulate(points.begin(), points.end(), Vector2()) / float(points.size()), 0};
}

} // namespace tidelark
