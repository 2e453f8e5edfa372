/*
 * Converts between a scroll value and the handle's place on its track. `show` goes from value to
 * anchors, and `valueAt` goes back from a screen point. A drag runs through both and reports the
 * value only if it changed.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {

DESCRIBE(Scrollbar, Control) {
    FIELDS(handle, direction, onValueChanged);
}

namespace {
/// Keeps the handle of a very long list large enough to take.
constexpr float smallestShare = 0.08f;
} // namespace

void Scrollbar::show(float value, float share) {
    _value = clamp01(value);
    _share = clampTo(share, smallestShare, 1);
    if (!handle) return;
    handle->node()->setActive(_share < 1);
    // The value covers just the free part of the track: value 0.25 with share 0.2 starts at 0.2,
    // so a vertical handle spans 0.6 to 0.8 from the bottom.
    const float start = _value * (1 - _share);
    if (direction == Axis::Horizontal) handle->setAnchors({start, 0}, {start + _share, 1});
    else handle->setAnchors({0, 1 - start - _share}, {1, 1 - start});
}

void Scrollbar::onDisable() {
    _dragging = false;
    Control::onDisable();
}

void Scrollbar::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    _dragging = handle && _share < 1 && isInteractable();
    if (!_dragging) return;
    // A handle taken off its middle keeps that distance and does not jump; a press elsewhere on
    // the track centres it there at once.
    _grabOffset = handle->containsScreenPoint(event.position) ? valueAt(event.position) - _value : 0;
    onDrag(event);
}

void Scrollbar::onPointerUp(const PointerEvent& event) {
    _dragging = false;
    Control::onPointerUp(event);
}

void Scrollbar::onDrag(const PointerEvent& event) {
    const float before = _value;
    show(valueAt(event.position) - _grabOffset, _share);
    if (_value != before) onValueChanged(_value);
}

float Scrollbar::valueAt(Vector2 screenPoint) const {
    const auto track = handle->parent();
    const auto local = track->screenToLocal(screenPoint);
    // A full share would divide by zero below.
    if (!local || track->rect().isEmpty() || _share >= 1) return _value;
    const Vector2 fraction = (*local - track->rect().min()) / track->size();
    // The inverse of `show`: a middle 0.3 from the start, with share 0.2, gives (0.3 - 0.1) / 0.8
    // = 0.25.
    return ((direction == Axis::Horizontal ? fraction.x : 1 - fraction.y) - _share / 2) / (1 - _share);
}

} // namespace tidelark
