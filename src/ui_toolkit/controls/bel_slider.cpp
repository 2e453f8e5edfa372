/*
 * Adds press feedback and a value tween to the engine's slider. `TweenValue` moves the value
 * through the slider's own setter, and `SetValue`, `Cleanup` or a new tween ends one that is
 * running. Pointer events go to the base class first, and then give feedback if the slider is
 * interactable.
 */
#include "ui_toolkit/controls/bel_slider.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas_group.h"

namespace tidelark {

DESCRIBE(BelSlider::ValueTweenSettings) {
    FIELDS(targetValue, tweenDuration, tweenCurve, onValueTweenStart, onValueTweenComplete, onValueHitMax);
}

DESCRIBE(BelSlider::PointerEvents) {
    FIELDS(onPointerDown, onPointerUp, onPointerExit);
}

DESCRIBE(BelSlider, Slider) {
    FIELDS(valueTweenSettings, pointerEvents, options, canvasGroup, pressedScale, releaseTweenDuration);
    METHODS(SetValue, SetSliderTargetValue, ModifyTweenDuration, TweenValue, Cleanup);
    METHODS(SetInteractable, SetInteractableTrue, SetInteractableFalse, DEBUG_SetTo0, DEBUG_SetTo50, DEBUG_SetTo100);
}

void BelSlider::SetValue(float newValue) {
    // A tween left running would go on setting the value and overwrite the new one.
    valueTween.kill();
    setValue(newValue);
}

void BelSlider::TweenValue() {
    const ValueTweenSettings& settings = valueTweenSettings;
    valueTween.kill();
    valueTween = tweenTo(this, &Slider::value, &Slider::setValue, settings.targetValue, settings.tweenDuration)
                     .ease(settings.tweenCurve)
                     .onStart(this, [this] { valueTweenSettings.onValueTweenStart(); })
                     .onComplete(this, &BelSlider::onValueTweenComplete);
}

void BelSlider::onValueTweenComplete() {
    valueTweenSettings.onValueTweenComplete();
    // Compares the target rather than the current value. With a maximum of 100, a target of 100 or
    // 120 raises the event and 80 does not.
    if (valueTweenSettings.targetValue >= maxValue()) valueTweenSettings.onValueHitMax();
}

void BelSlider::SetInteractable(bool interactableEnabled) {
    setInteractable(interactableEnabled);
    options.switchLook(!interactableEnabled);
    if (canvasGroup) canvasGroup->touchable = interactableEnabled;
}

void BelSlider::Cleanup() {
    // The qualified name is needed, since a plain `Cleanup()` here would call this method again.
    PressFeedback::Cleanup();
    valueTween.kill();
}

void BelSlider::DEBUG_SetTo100() {
    setValue(maxValue());
    // Setting the value directly does not pass through `onValueTweenComplete`, so the event is
    // raised here.
    valueTweenSettings.onValueHitMax();
}

void BelSlider::onCreate() {
    Slider::onCreate();
    prepareFeedback(node(), options);
    // Unlike the button, it adds no group when the node has none, so later uses must check for
    // null.
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
}

void BelSlider::onDisable() {
    Cleanup();
    Slider::onDisable();
}

void BelSlider::onPointerDown(const PointerEvent& event) {
    Slider::onPointerDown(event);
    if (!isInteractable()) return;
    showPress(options, event);
    pointerEvents.onPointerDown();
}

void BelSlider::onPointerUp(const PointerEvent& event) {
    Slider::onPointerUp(event);
    if (!isInteractable()) return;
    showRelease(options);
    pointerEvents.onPointerUp();
}

void BelSlider::onPointerExit(const PointerEvent& event) {
    Slider::onPointerExit(event);
    if (!isInteractable()) return;
    showExit(options);
    pointerEvents.onPointerExit();
}

} // namespace tidelark
