/*
 * Turns a value and a maximum into a share from 0 to 1 and shows it on a fill image, directly or
 * through a tween. Both ways end in setFill, which also updates the tip, the label and the colour,
 * so these stay in step during a tween. The image itself holds the current share: fill reads it
 * back, and a new tween starts from there.
 */
#include "ui_toolkit/controls/progress/radial_progress_bar.h"

#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE_ENUM(RadialProgressBar::colorMode, useProgressAndMaxColors, useGradient, doNotColor);

DESCRIBE(RadialProgressBar::TweenSettings) {
    FIELDS(tweenDuration, easeMethod, onTweenStart, onTweenComplete, onValueChanged, onValueHitMax);
}

DESCRIBE(RadialProgressBar, Component) {
    FIELDS(radialFillImage, maxValue, tipRotationRect, valueLabel, showAsPercentage, _colorMode);
    FIELDS(inProgressColor, maxColor, gradient, tweenSettings, onValueChanged, testTargetValue);
    METHODS(SetMaxValue, KillEmAll, TweenToTargetValue, TestValueTweenTo, TestSetValueTo, TestMax700);
    // Both script entries keep the current maximum and differ only in whether they tween.
    METHOD_AS("setValue", [](RadialProgressBar& bar, float value) { bar.UpdateProgress(value, bar.maxValue, false); });
    METHOD_AS("tweenTo", [](RadialProgressBar& bar, float value) { bar.UpdateProgress(value, bar.maxValue, true); });
}

// Keeps the tip's x and y angles, because setFill replaces only z.
void RadialProgressBar::onCreate() {
    if (tipRotationRect) tipRectRotation = tipRotationRect->eulerAngles();
}

void RadialProgressBar::UpdateProgress(float newValue, int maximumValue, bool tweenRequested) {
    // A tween still running would go on writing its own fill over the new value.
    KillEmAll();
    // Set before setFill, whose label multiplies the share by maxValue.
    maxValue = maximumValue;
    // 30 of 120 gives 0.25. With a maximum of 0, a positive value counts as full and others as
    // empty, which avoids the division.
    const float share = maximumValue != 0 ? newValue / float(maximumValue) : newValue > 0 ? 1.0f : 0.0f;
    if (!tweenRequested) {
        setFill(share);
        return reportMaximum();
    }

    // Raised once for each tweened request, unlike the component's own onValueChanged, which
    // setFill raises at every step.
    tweenSettings.onValueChanged();
    fillAmountTween =
        tweenTo(this, &RadialProgressBar::fill, &RadialProgressBar::setFill, share, tweenSettings.tweenDuration)
            .ease(tweenSettings.easeMethod)
            .onStart(this, [this] { tweenSettings.onTweenStart(); })
            .onComplete(this, [this] {
                tweenSettings.onTweenComplete();
                reportMaximum();
            });
}

float RadialProgressBar::fill() const {
    return radialFillImage->fillAmount();
}

void RadialProgressBar::setFill(float amount) {
    // Must come first: the lines below read the clamped amount back through fill.
    radialFillImage->setFillAmount(clamp01(amount));
    // A quarter full gives -90 degrees.
    if (tipRotationRect) tipRotationRect->setEulerAngles({tipRectRotation.x, tipRectRotation.y, fill() * -360});
    if (valueLabel) {
        // The percentage is rounded, but the value is rounded down: 0.256 shows as 26 percent, or
        // as 12 with a maximum of 50.
        if (showAsPercentage) valueLabel->setText(percentText(roundToInt(fill() * 100.0f)));
        else valueLabel->setNumber(int(std::floor(fill() * float(maxValue))));
    }
    if (_colorMode != colorMode::doNotColor) {
        const Color onTheWay =
            _colorMode == colorMode::useGradient ? gradient.evaluate(fill()) : Color(inProgressColor);
        // A full bar takes maxColor in gradient mode too.
        radialFillImage->setColor(isFull() ? Color(maxColor) : onTheWay);
    }
    onValueChanged(fill());
}

void RadialProgressBar::reportMaximum() const {
    if (isFull()) tweenSettings.onValueHitMax();
}

} // namespace tidelark
