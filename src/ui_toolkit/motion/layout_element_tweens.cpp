/*
 * Sets a layout element's sizes, either by a tween between zero and a stored minimum or from
 * factors compared in each frame. TweenLayoutElement has to record the open size before it
 * collapses the element, while AnimateLayoutElement remembers the factors it last applied and
 * writes only those that moved.
 */
#include "ui_toolkit/motion/layout_element_tweens.h"

#include "engine/describe/describe.h"
#include "engine/ui/layout/layout_element.h"

namespace tidelark {

DESCRIBE(TweenLayoutElement, Component) {
    FIELDS(layoutElement, initialOnState, fireOnce, duration, animationCurve, minWidth, minHeight);
    METHOD(TweenNow);
}

DESCRIBE(AnimateLayoutElement, Component) {
    FIELDS(minWidthAnimation, minHeightAnimation, preferredWidthAnimation, preferredHeightAnimation);
    FIELDS(minWidth, minHeight, preferredWidth, preferredHeight);
}

Vector2 TweenLayoutElement::minSize() const {
    // An axis without a minimum counts as 0, which gives the tween a number to start from.
    return {layoutElement->minSize(Axis::Horizontal).value_or(0), layoutElement->minSize(Axis::Vertical).value_or(0)};
}

void TweenLayoutElement::setMinSize(Vector2 size) const {
    layoutElement->setMinSize(Axis::Horizontal, size.x);
    layoutElement->setMinSize(Axis::Vertical, size.y);
}

void TweenLayoutElement::onCreate() {
    // When it starts open, minWidth and minHeight keep their configured values; otherwise the
    // element's own sizes replace them.
    if (!layoutElement || initialOnState) return;
    minWidth = minSize().x;
    minHeight = minSize().y;
    setMinSize({});
}

void TweenLayoutElement::TweenNow(bool value) {
    // The first call uses up fireOnce whichever value it carries, and hasFired is set even while
    // fireOnce is off.
    if (std::exchange(hasFired, true) && fireOnce) return;
    _tween.kill();
    const Vector2 size = value ? Vector2(minWidth, minHeight) : Vector2();
    // Starts from the present minimum, so a call in mid-tween turns back from where the size
    // stands.
    _tween =
        tweenValue(this, minSize(), size, duration, &TweenLayoutElement::setMinSize).ease(animationCurve).snapping();
}

void AnimateLayoutElement::onCreate() {
    layoutElement = getComponent<LayoutElement>();
    // The starting factors count as applied, so the element keeps its own sizes until a factor
    // moves.
    _applied = factors();
}

void AnimateLayoutElement::onUpdate() {
    if (!layoutElement) return;
    const Vector4 sizes = Vector4(minWidth, minHeight, preferredWidth, preferredHeight) * factors();
    for (int index = 0; index < 4; ++index) {
        // Compares factors, not sizes: with minWidth at 100, a factor going from 1 to 0.5 writes
        // 50, but a change of minWidth alone writes nothing.
        if (std::abs(factors()[index] - _applied[index]) <= 1e-6f) continue;
        _applied[index] = factors()[index];
        // Even indexes are widths and odd ones heights; the first two are minimums, the last two
        // preferred sizes.
        const Axis axis = index % 2 == 0 ? Axis::Horizontal : Axis::Vertical;
        if (index < 2) layoutElement->setMinSize(axis, sizes[index]);
        else layoutElement->setPreferredSize(axis, sizes[index]);
    }
}

} // namespace tidelark
