// The game's slider and progress bar: it has the press feedback of a button, and can glide to a value.
#pragma once

#include "engine/math/curve.h"
#include "engine/ui/controls/slider.h"
#include "ui_toolkit/controls/press_feedback.h"

namespace tidelark {

class BelSlider : public Slider, public PressFeedback {
public:
    struct ValueTweenSettings {
        float targetValue = 1;
        float tweenDuration = 1;
        Curve tweenCurve = Curve::linear(0, 0, 1, 1);
        Event<> onValueTweenStart, onValueTweenComplete, onValueHitMax;
    } valueTweenSettings;
    struct PointerEvents {
        Event<> onPointerDown, onPointerUp, onPointerExit;
    } pointerEvents;
    ControlOptions options;
    Handle<CanvasGroup> canvasGroup;

    /// At once, and ends a glide.
    void SetValue(float newValue);
    void SetSliderTargetValue(float value) { valueTweenSettings.targetValue = value; }
    void ModifyTweenDuration(float durationInSeconds) { valueTweenSettings.tweenDuration = durationInSeconds; }
    /// Glides to the target value.
    void TweenValue();

    void SetInteractable(bool interactableEnabled);
    void SetInteractableTrue() { SetInteractable(true); }
    void SetInteractableFalse() { SetInteractable(false); }
    void Cleanup();

    void DEBUG_SetTo0() { setValue(0); }
    void DEBUG_SetTo50() { setValue(maxValue() / 2); }
    void DEBUG_SetTo100();

    void onCreate() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

private:
    void onValueTweenComplete();

    Tween valueTween;
};

} // namespace tidelark
