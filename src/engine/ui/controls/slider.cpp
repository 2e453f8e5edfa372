/*
 * Keeps a number between two limits and shows it by moving the anchors of the handle and the fill.
 * Every change of the value ends in `setValueSilently`, which rounds, clamps and redraws;
 * `setValue` wraps it to raise the event. Presses and drags come in as a screen point, become a
 * fraction of the track in `fractionAt`, and reach the value through `setNormalizedValue`.
 */
#include "engine/ui/controls/slider.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(Slider, Control) {
    FIELD_AS(_min, "minValue");
    FIELD_AS(_max, "maxValue");
    FIELD_AS(_value, "value");
    FIELDS(fill, handle, cutFill, direction, reverse, wholeNumbers, onValueChanged);
    METHODS(setValue, setValueSilently, setNormalizedValue, setMinValue, setMaxValue);
}

void Slider::setValue(float value) {
    // Compares what was stored, not what was asked for: with limits 0 and 1, setting 5 while the
    // value is 1 raises nothing.
    const float before = _value;
    setValueSilently(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::setValueSilently(float value) {
    // NaN goes to the minimum, as a clamp would not reliably catch it. Rounding comes before
    // clamping, so a limit that is not whole wins: 0.2 with a minimum of 0.5 rounds to 0 and ends
    // at 0.5.
    _value = std::isnan(value) ? _min : clampTo(wholeNumbers ? roundToEven(value) : value, _min, _max);
    showValue();
}

float Slider::normalizedValue() const {
    return inverseLerp(_min, _max, _value);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(lerp(_min, _max, fraction));
}

void Slider::setMinValue(float min) {
    _min = min;
    // Clamps the old value to the new limit, which may raise the event. Even a value that stays
    // the same is redrawn, as its fraction has changed.
    setValue(_value);
}

void Slider::setMaxValue(float max) {
    _max = max;
    setValue(_value);
}

void Slider::onEnable() {
    Control::onEnable();
    setValueSilently(_value);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    const auto fraction = fractionAt(event.position);
    if (!fraction || !isInteractable()) return;
    const bool onHandle = handle && handle->containsScreenPoint(event.position);
    // A handle at 0.5 that is taken at 0.53 gives 0.03, which `onDrag` subtracts. A press beside
    // the handle moves the value there and leaves no offset.
    _grabOffset = onHandle ? *fraction - normalizedValue() : 0;
    if (!onHandle) setNormalizedValue(*fraction);
}

void Slider::onDrag(const PointerEvent& event) {
    const auto fraction = fractionAt(event.position);
    if (fraction && isInteractable()) setNormalizedValue(*fraction - _grabOffset);
}

std::optional<float> Slider::fractionAt(Vector2 screenPoint) const {
    const auto track = handle ? handle->parent() : fill ? fill->parent() : rectTransform();
    const auto local = track->screenToLocal(screenPoint);
    if (!local || along(track->size(), direction) <= 0) return std::nullopt;
    // With a track from -100 to 100, a finger at -50 gives 0.25, or 0.75 when reversed. A finger
    // beyond the track gives less than 0 or more than 1; the clamp in `setValueSilently` deals
    // with that.
    const float fraction = along(*local - track->rect().min(), direction) / along(track->size(), direction);
    return reverse ? 1 - fraction : fraction;
}

void Slider::showValue() const {
    const float fraction = normalizedValue();
    const float point = reverse ? 1 - fraction : fraction;
    if (handle) anchorAlong(*handle, point, point);
    if (!fill) return;
    if (cutFill) return fill->getComponent<Image>()->setFillAmount(fraction);
    // Anchors that meet would make the fill fall back on a size of its own.
    const float length = std::max(fraction, 1e-6f);
    // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    anchorAlong(*fill, reverse ? 1 - length : 0, reverse ? 1 : length);
}

void Slider::anchorAlong(RectTransform& part, float from, float to) const {
    Vector2 min = part.anchorMin(), max = part.anchorMax();
    min[int(direction)] = from;
    max[int(direction)] = to;
    part.setAnchors(min, max);
}

} // namespace tidelark
