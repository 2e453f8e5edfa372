/*
 * Animates a layout element's minimum size, a rectangle's pivot and the part of a texture that a
 * raw image shows. TweenOn kills the old tween, jumps to the off look if `useStartValues` is set,
 * and hands a new tween to playOn; TweenOff goes from the present state to the off values. The raw
 * image component also keeps a working rectangle, which its tweens, jumps and setters all share.
 */
#include "ui_toolkit/tween/shape_tweeners.h"

#include "engine/describe/describe.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"

namespace tidelark {

DESCRIBE(BelDoLayoutElement::OnParameters, OnTweenTiming) {
    FIELDS(initialMinWidth, initialMinHeight, toggledMinWidth, toggledMinHeight);
}
DESCRIBE(BelDoLayoutElement, BelTweener) {
    FIELDS(onParameters, offParameters, layoutElement);
}

DESCRIBE(BelDoPivot::OnParameters, OnTweenTiming) {
    FIELDS(startPivot, endPivot);
}
DESCRIBE(BelDoPivot::OffParameters, TweenTiming) {
    FIELD(endPivot);
}
DESCRIBE(BelDoPivot, BelTweener) {
    // The alias is the name that the other tween components use for the same field.
    FIELD_WITH_ALIAS(ONTweenParameters, "onParameters");
    FIELD_WITH_ALIAS(OFFTweenParameters, "offParameters");
    FIELD(targetRectTransform);
}

DESCRIBE(BelDoRawImageUV::OnParameters, OnTweenTiming) {
    FIELDS(startValues, endValues);
}
DESCRIBE(BelDoRawImageUV::OffParameters, TweenTiming) {
    FIELD(endValues);
}
DESCRIBE(BelDoRawImageUV, BelTweener) {
    FIELDS(onParameters, offParameters, rawImage);
    METHODS(SetRectX, SetRectY, SetRectU, SetRectV, ApplyRectValues);
}

void BelDoLayoutElement::CheckReferences() {
    if (!layoutElement) layoutElement = getComponent<LayoutElement>();
}

void BelDoLayoutElement::TweenOn() {
    BelTweener::TweenOn();
    if (onParameters.useStartValues) SetOff();
    playOn(resize(toggledSize(), onParameters.duration), onParameters);
}

void BelDoLayoutElement::TweenOff() {
    BelTweener::TweenOff();
    // The size to return to comes from the ON parameters; the OFF parameters give only the timing.
    playOff(resize(initialSize(), offParameters.duration), offParameters);
}

void BelDoLayoutElement::SetOn() {
    BelTweener::SetOn();
    setMinSize(toggledSize());
}

void BelDoLayoutElement::SetOff() {
    BelTweener::SetOff();
    setMinSize(initialSize());
}

// An axis without a minimum counts as 0. The first setMinSize then gives both axes an explicit
// minimum, even if only one of them is changing.
Vector2 BelDoLayoutElement::minSize() {
    CheckReferences();
    return {layoutElement->minSize(Axis::Horizontal).value_or(0), layoutElement->minSize(Axis::Vertical).value_or(0)};
}

void BelDoLayoutElement::setMinSize(Vector2 size) {
    CheckReferences();
    layoutElement->setMinSize(Axis::Horizontal, size.x);
    layoutElement->setMinSize(Axis::Vertical, size.y);
}

// The tween goes through this component and not the layout element, because minSize and setMinSize
// join the two axes into the one Vector2 that is animated.
Tween BelDoLayoutElement::resize(Vector2 to, float seconds) {
    return tweenTo(this, &BelDoLayoutElement::minSize, &BelDoLayoutElement::setMinSize, to, seconds);
}

// Adds a RectTransform if the node has none, so target() has something to return.
void BelDoPivot::CheckReferences() {
    if (!targetRectTransform) targetRectTransform = node()->getOrAddComponent<RectTransform>();
}

const Handle<RectTransform>& BelDoPivot::target() {
    CheckReferences();
    return targetRectTransform;
}

void BelDoPivot::TweenOn() {
    BelTweener::TweenOn();
    const auto& on = ONTweenParameters;
    if (on.useStartValues) SetOff();
    playOn(tweenTo(target(), &RectTransform::pivot, &RectTransform::setPivot, on.endPivot, on.duration), on);
}

void BelDoPivot::TweenOff() {
    BelTweener::TweenOff();
    const auto& off = OFFTweenParameters;
    playOff(tweenTo(target(), &RectTransform::pivot, &RectTransform::setPivot, off.endPivot, off.duration), off);
}

void BelDoPivot::SetOn() {
    BelTweener::SetOn();
    target()->setPivot(ONTweenParameters.endPivot);
}

void BelDoPivot::SetOff() {
    BelTweener::SetOff();
    target()->setPivot(ONTweenParameters.startPivot);
}

void BelDoRawImageUV::CheckReferences() {
    if (!rawImage) rawImage = node()->getOrAddComponent<RawImage>();
}

// Takes over what the image shows now, so that a TweenOff before any show starts from there.
// Setter values that were never applied are lost on enabling.
void BelDoRawImageUV::onEnable() {
    CheckReferences();
    rect = rawImage->uvRect();
}

void BelDoRawImageUV::ApplyRectValues() {
    CheckReferences();
    rawImage->setUvRect(rect);
}

void BelDoRawImageUV::TweenOn() {
    BelTweener::TweenOn();
    if (onParameters.useStartValues) SetOff();
    // The start values are passed in whether or not `useStartValues` is set. The flag decides
    // whether the image jumps to them first, and that changes what scroll compares.
    playOn(scroll(onParameters.startValues, onParameters.endValues, onParameters.duration), onParameters);
}

void BelDoRawImageUV::TweenOff() {
    BelTweener::TweenOff();
    // Starts from the working rectangle, so a hide that interrupts a show carries on from where
    // the show had got to.
    playOff(scroll(rect, offParameters.endValues, offParameters.duration), offParameters);
}

void BelDoRawImageUV::SetOn() {
    BelTweener::SetOn();
    show(onParameters.endValues);
}

void BelDoRawImageUV::SetOff() {
    BelTweener::SetOff();
    show(onParameters.startValues);
}

// Each tween step passes through here, which keeps `rect` equal to what the image was last given.
void BelDoRawImageUV::show(const Rect& uvRect) {
    rect = uvRect;
    ApplyRectValues();
}

Tween BelDoRawImageUV::scroll(Rect from, const Rect& to, float seconds) {
    CheckReferences();
    // Compares with the image, not with `from`, and the match must be exact. Take start x 0 and
    // end x 1 with the image already at 1: `from.x` becomes 1 and x stays still. Had SetOff run
    // first, the image would be at 0 and x would run from 0 to 1.
    for (const auto member : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
        if (rawImage->uvRect().*member == to.*member) from.*member = to.*member;
    return tweenValue(this, from, to, seconds, &BelDoRawImageUV::show);
}

} // namespace tidelark
