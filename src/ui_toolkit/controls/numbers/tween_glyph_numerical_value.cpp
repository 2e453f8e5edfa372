/*
 * Reads the starting number back out of the label, tweens a float towards the target and writes
 * each step as a grouped whole number.
 */
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(TweenGlyphNumericalValue, Component) {
    FIELDS(tweenDuration, TargetValue, glyphLabel, easeCurve);
    METHODS(OnTweenValue, SetDuration, setValue);
    METHOD_AS("countTo", [](TweenGlyphNumericalValue& counter, int64_t target) {
        counter.TargetValue = target;
        counter.OnTweenValue();
    });
}

void TweenGlyphNumericalValue::OnTweenValue() {
    // Both the language's own group separator and the plain comma are removed, so 12,500 parses as
    // 12500 even where the language groups with another sign.
    const std::string digits = replaceAll(replaceAll(label().text(), Culture::current().groupSeparator, ""), ",", "");
    const auto from = float(parseInt64(digits).value_or(0));

    // Completing the earlier count would show the new target for a frame.
    tween.kill();
    // The steps are floats, which hold every whole number only up to 16,777,216, so completion
    // writes the integer target itself.
    tween = tweenValue(this, from, float(TargetValue), tweenDuration, &TweenGlyphNumericalValue::setValue)
                .ease(easeCurve)
                .onComplete(this, [this] { label().setText(formatNumber(TargetValue, "N0")); });
}

void TweenGlyphNumericalValue::setValue(float value) {
    label().setText(formatNumber(roundToInt(value), "N0"));
}

Label& TweenGlyphNumericalValue::label() {
    // Without a `glyphLabel` the node must have a Label, since the result is dereferenced.
    if (!glyphLabel) glyphLabel = getComponent<Label>();
    return *glyphLabel;
}

} // namespace tidelark
