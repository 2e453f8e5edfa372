/*
 * Plays one progress value from 0 to 1 and blends all seven layout values by it, so that pivot,
 * anchors and size arrive together. The ON tween can first jump to its start; the OFF tween leaves
 * from wherever the rectangle stands. The off look that SetOff() applies is the ON start, not the
 * OFF end.
 */
#include "ui_toolkit/tween/bel_do_rect_transform.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"

namespace tidelark {

DESCRIBE(BelDoRectTransform::Placement) {
    FIELDS(anchoredPosition, pivot, anchorMax, anchorMin, offsetMax, offsetMin, sizeDelta);
}
DESCRIBE(BelDoRectTransform::OnParameters, OnTweenTiming) {
    FIELDS(start, end);
}
DESCRIBE(BelDoRectTransform::OffParameters, TweenTiming) {
    FIELD(end);
}

DESCRIBE(BelDoRectTransform, BelTweener) {
    FIELDS(ONTweenParameters, OFFTweenParameters, targetRectTransform);
    METHODS(CopyValuesToOnStartParameters, CopyValuesToOnEndParameters, CopyValuesToOffEndParameters,
            ApplyOnToParameters, ApplyOnFromParameters);
}

// current() and apply() use the target unchecked, so this must have run before them.
void BelDoRectTransform::CheckReferences() {
    if (!targetRectTransform) targetRectTransform = getComponent<RectTransform>();
}

BelDoRectTransform::Placement BelDoRectTransform::current() const {
    const auto& rect = *targetRectTransform;
    return {rect.anchoredPosition(), rect.pivot(),     rect.anchorMax(), rect.anchorMin(),
            rect.offsetMax(),        rect.offsetMin(), rect.sizeDelta()};
}

// The values overlap, so the order decides: the offsets override the position, and the size the offsets' distance.
void BelDoRectTransform::apply(const Placement& placement) const {
    auto& rect = *targetRectTransform;
    rect.setPivot(placement.pivot);
    rect.setAnchoredPosition(placement.anchoredPosition);
    rect.setAnchors(placement.anchorMin, placement.anchorMax);
    rect.setOffsets(placement.offsetMin, placement.offsetMax);
    rect.setSizeDelta(placement.sizeDelta);
}

Tween BelDoRectTransform::tweenPlacement(const Placement& to, float seconds) {
    // The layout in from is captured once, when the tween is built, so a tween begun halfway
    // through another goes on from there.
    return tweenValue(this, 0.0f, 1.0f, seconds, [this, from = current(), to](float progress) {
        Placement between;
        // The blend is unclamped, so an ease that overshoots carries on: from 0 to 100, a progress
        // of 1.1 gives 110.
        for (const auto value :
             {&Placement::anchoredPosition, &Placement::pivot, &Placement::anchorMax, &Placement::anchorMin,
              &Placement::offsetMax, &Placement::offsetMin, &Placement::sizeDelta})
            between.*value = lerpUnclamped(from.*value, to.*value, progress);
        apply(between);
    });
}

void BelDoRectTransform::TweenOn() {
    BelTweener::TweenOn();
    // This has to come before tweenPlacement(), which takes the present layout as its starting
    // point.
    if (ONTweenParameters.useStartValues) SetOff();
    playOn(tweenPlacement(ONTweenParameters.end, ONTweenParameters.duration), ONTweenParameters);
}

void BelDoRectTransform::TweenOff() {
    BelTweener::TweenOff();
    playOff(tweenPlacement(OFFTweenParameters.end, OFFTweenParameters.duration), OFFTweenParameters);
}

void BelDoRectTransform::SetOn() {
    BelTweener::SetOn();
    ApplyOnToParameters();
}

void BelDoRectTransform::SetOff() {
    BelTweener::SetOff();
    ApplyOnFromParameters();
}

} // namespace tidelark
