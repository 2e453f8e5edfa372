/*
 * Drives one axis of scrolling from drags, the wheel, a scrollbar and timed glides. Each frame
 * refreshes the limits, then advances either the glide, the drag's speed or the coasting.
 * `showOffset` then carries the result to the content, the bar and `onScrolled`, and does nothing
 * if offset and lengths are unchanged. A glide's outcome is true when it arrives or the scroller
 * is disabled, and false when it is replaced or interrupted.
 */
#include "engine/ui/controls/scroller.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/graphics/clip.h"
#include "engine/ui/layout/layout.h"

namespace tidelark {

DESCRIBE(Scroller, TouchArea) {
    FIELDS(direction, draggable, elastic, inertia, scrollbar, onScrolled);
    METHODS(setNormalizedPosition, jumpToStart, stopMovement);
    METHOD_AS("setDraggable", [](Scroller& scroller, bool draggable) { scroller.draggable = draggable; });
}

namespace {

/// A touch on content that is faster than this only stops it.
constexpr float catchSpeed = 300;
/// The speed that one notch adds, which carries the content some 250 units.
constexpr float wheelSpeed = 600;

} // namespace

void Scroller::setOffset(double offset) {
    // Layout comes first because `jumpTo` clamps to a limit that is computed from the current
    // sizes.
    Layout::update();
    endGlide(false);
    updateLimits();
    _motion.jumpTo(offset);
    showOffset();
}

float Scroller::normalizedPosition() const {
    const double fraction = maxOffset() > 0 ? offset() / maxOffset() : 0;
    // Vertical positions count from the bottom: offset 100 of 400 gives 0.75, and content that
    // fits gives 1.
    return float(direction == Axis::Horizontal ? fraction : 1 - fraction);
}

void Scroller::setNormalizedPosition(float position) {
    Layout::update();
    setOffset(maxOffset() * (direction == Axis::Horizontal ? position : 1 - position));
}

Task<bool> Scroller::glideTo(Callback<double()> target, float seconds) {
    if (seconds <= 0 || !isActiveAndEnabled()) {
        setOffset(target());
        return Promise<bool>::resolved(true);
    }
    dropVelocity();
    const Promise<bool> outcome;
    // The new glide is in place before the old outcome resolves, so code waiting on that outcome
    // cannot have its own glide overwritten here.
    const auto replaced = std::exchange(_glide, Glide{std::move(target), offset(), seconds, 0, outcome});
    if (replaced) replaced->outcome.resolve(false);
    return outcome;
}

Task<bool> Scroller::glideTo(double target, float seconds) {
    return glideTo({noOwner, [target] { return target; }}, seconds);
}

Task<bool> Scroller::glideOutcome() const {
    return _glide ? _glide->outcome : Promise<bool>::resolved(true);
}

bool Scroller::isHeld() const {
    return isDragging() || (scrollbar && scrollbar->isDragging());
}

void Scroller::stopMovement() {
    dropVelocity();
    endGlide(false);
}

void Scroller::onCreate() {
    if (!getComponent<Mask>()) node()->getOrAddComponent<Clip>();
    if (scrollbar) scrollbar->onValueChanged.connect(this, [this](float value) { setOffset(value * maxOffset()); });
}

void Scroller::onUpdate() {
    const float seconds = std::min(Time::unscaledDeltaTime(), Time::maximumDeltaTime);
    updateLimits();
    if (_glide) advanceGlide(seconds);
    // The finger went its way in real time, however long the frame was that brings it.
    else if (isDragging()) _motion.trackDrag(Time::unscaledDeltaTime());
    else _motion.coast(seconds);
    // Handlers run by an ending glide can destroy this scroller.
    if (alive()) showOffset();
}

// Whoever waits for a glide is not left waiting until it is shown again.
void Scroller::onDisable() {
    _dragPointer.reset();
    // The target must be read before `endGlide` clears the glide.
    _motion.jumpTo(_glide ? _glide->target() : offset());
    endGlide(true);
}

bool Scroller::catchesTouch(const PointerEvent&) {
    // Read before the speed is dropped; slower content is stopped too, but the result is false.
    const bool wasFast = std::abs(velocity()) > catchSpeed;
    dropVelocity();
    return wasFast;
}

bool Scroller::acceptsDrag(const PointerEvent& event) const {
    if (!draggable || !CanvasGroup::Effect::on(*node()).interactable) return false;
    const Vector2 way = glm::abs(event.position - event.pressPosition);
    // A drag of (30, 40) is mostly vertical, so a horizontal scroller leaves it alone if an
    // enabled, draggable vertical one lies around it.
    return along(way, direction) >= along(way, across(direction)) || !isInsideCrosswiseScroller();
}

bool Scroller::isInsideCrosswiseScroller() const {
    return std::ranges::any_of(getComponentsInParent<Scroller>(), [this](const auto& outer) {
        return outer->enabled() && outer->draggable && outer->direction != direction;
    });
}

void Scroller::onDragBegin(const PointerEvent& event) {
    _dragPointer = event.pointerId;
    stopMovement();
}

void Scroller::onDrag(const PointerEvent& event) {
    if (_dragPointer != event.pointerId) return;
    const auto to = rectTransform()->screenToLocal(event.position);
    const auto from = rectTransform()->screenToLocal(event.position - event.delta);
    // Both points are converted first, so the distance is in local units whatever the canvas
    // scale.
    if (to && from) _motion.drag(forward(*to - *from));
}

void Scroller::onDragEnd(const PointerEvent& event) {
    if (_dragPointer != event.pointerId) return;
    _dragPointer.reset();
    // The frame of the release counts: it holds the last stretch of a throw, or a pause before letting go.
    _motion.trackDrag(Time::unscaledDeltaTime());
    // Raised while the speed is still there, since `PageView` reads it to tell a flick from a slow
    // release.
    onReleased();
    if (!inertia) dropVelocity();
}

void Scroller::onWheel(const PointerEvent& event) {
    if (!draggable || isDragging() || _motion.overshoot() != 0) return;
    endGlide(false);
    // Notches add up, and a negative `wheel.y` scrolls towards the end.
    _motion.velocity += wheelSpeed * (event.wheel.x - event.wheel.y);
    onReleased();
}

void Scroller::showOffset() {
    const auto now = [this] { return Shown{offset(), contentLength(), viewLength()}; };
    if (_shown == now()) return;
    moveContent();
    // Measured again, as moving the content may change its length, and stored before `onScrolled`
    // so that a handler may set the offset without endless recursion.
    _shown = now();
    if (scrollbar) {
        const bool scrolls = maxOffset() > 0;
        scrollbar->show(scrolls ? float(offset() / maxOffset()) : 0,
                        scrolls ? float(viewLength() / contentLength()) : 1);
    }
    onScrolled(normalizedPosition());
}

void Scroller::shiftOffset(double distance) {
    _motion.offset += distance;
    // The start moves along, or the next frame would interpolate from the old place and undo the
    // shift.
    if (_glide) _glide->from += distance;
}

void Scroller::keepWithinEnds() {
    updateLimits();
    if (!isDragging() && _motion.overshoot() != 0) _motion.jumpTo(offset());
}

void Scroller::updateLimits() {
    _motion.limit = maxOffset();
    _motion.viewLength = viewLength();
    _motion.elastic = elastic;
}

void Scroller::advanceGlide(float seconds) {
    _glide->elapsed += seconds;
    const float progress = std::min(_glide->elapsed / _glide->seconds, 1.0f);
    const double target = std::clamp(_glide->target(), 0.0, _motion.limit);
    // Halfway through the time, OutCubic gives 0.875, so a glide from 0 to 400 is already at 350.
    _motion.offset = std::lerp(_glide->from, target, double(evaluateEase(Ease::OutCubic, progress)));
    if (progress < 1) return;
    showOffset();
    // A handler of `onScrolled` may have ended this glide or started another, whose elapsed time
    // is still 0 and which must go on.
    if (_glide && _glide->elapsed >= _glide->seconds) endGlide(true);
}

void Scroller::endGlide(bool arrived) {
    // Cleared before resolving, so the outcome cannot be resolved twice from a handler.
    if (const auto glide = std::exchange(_glide, std::nullopt)) glide->outcome.resolve(arrived);
}

} // namespace tidelark
