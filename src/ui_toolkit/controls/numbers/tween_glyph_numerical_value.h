// Counts a label from the number it shows to a target.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

class Label;

class TweenGlyphNumericalValue : public Component {
public:
    int64_t TargetValue = 0;
    /// That of its node when empty.
    Handle<Label> glyphLabel;
    float tweenDuration = 1;
    Curve easeCurve = Curve::easeInOut(0, 0, 1, 1);

    /// Starts the count. A text that is no number counts from 0.
    void OnTweenValue();
    void SetDuration(float duration) { tweenDuration = duration; }
    /// Shows it at once, and leaves the target and a running count alone.
    void setValue(float value);

    void onDisable() override { tween.complete(); }

private:
    Label& label();

    Tween tween;
};

} // namespace tidelark
