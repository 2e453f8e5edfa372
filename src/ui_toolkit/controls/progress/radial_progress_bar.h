// Fills a round image to a value out of a maximum, and keeps a tip, a label and the fill's colour in step with it.
#pragma once

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

class Image;
class Label;

class RadialProgressBar : public Component {
public:
    // doNotColor leaves the image's colour alone, even when the bar is full.
    enum class colorMode { useProgressAndMaxColors, useGradient, doNotColor };
    // Direct updates raise only onValueHitMax of these events. A tween raises it after
    // onTweenComplete, if the bar is then full.
    struct TweenSettings {
        float tweenDuration = 1;
        Ease easeMethod = Ease::OutQuint;
        Event<> onTweenStart, onTweenComplete, onValueChanged, onValueHitMax;
    };

    Handle<Image> radialFillImage;
    int maxValue = 100;
    Handle<Node> tipRotationRect;
    Handle<Label> valueLabel;
    // When false, the label shows the share times maxValue.
    bool showAsPercentage = true;
    colorMode _colorMode = colorMode::useProgressAndMaxColors;
    Color32 inProgressColor = Color::white, maxColor = Color::white;
    Gradient gradient;
    TweenSettings tweenSettings;
    /// With the fill amount.
    Event<float> onValueChanged;
    // In the units of maxValue, not a share: 1 out of 100 fills a hundredth.
    float testTargetValue = 1;

    void UpdateProgress(float newValue, int maximumValue, bool tweenRequested);
    // Redraws nothing. The new maximum counts for later updates that reuse maxValue, and for the
    // label during a running tween.
    void SetMaxValue(int maximumValue) { maxValue = maximumValue; }
    void KillEmAll() { fillAmountTween.kill(); }

    void TweenToTargetValue() { UpdateProgress(testTargetValue, maxValue, true); }
    void TestValueTweenTo() { TweenToTargetValue(); }
    void TestSetValueTo() { UpdateProgress(testTargetValue, maxValue, false); }
    // Ends half full, and leaves maxValue at 700 for the calls that follow.
    void TestMax700() { UpdateProgress(350, 700, true); }

    void onCreate() override;
    void onDisable() override { KillEmAll(); }

private:
    float fill() const;
    bool isFull() const { return fill() >= 1; }
    void setFill(float amount);
    void reportMaximum() const;

    // The tip's angles as they were at creation.
    Vector3 tipRectRotation{0};
    Tween fillAmountTween;
};

} // namespace tidelark
