/*
 * Repaints sets of images whenever a slider changes. watchSlider connects to the slider and paints
 * once straight away, and each change then goes through ForceUpdateOnSliderValues, which hands the
 * value as a share of the maximum to the subclass's show. That picks a sprite and a colour by
 * where the share lies, and apply spreads them over the images.
 */
#include "ui_toolkit/controls/slider_relays/slider_image_setters.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SliderImageSetter, Component) {
    FIELDS(slider, imagesToGetColors, imagesToGetSprites, sliderMaxColor, sliderMaxSprite);
    METHODS(ForceUpdateOnSliderValues, DEBUG_SetTo0, DEBUG_SetTo50, DEBUG_SetTo100);
}

DESCRIBE(SliderRangeColorSetter, SliderImageSetter) {
    FIELDS(rangeBeginPercent, rangeEndPercent, rangeBeginVisualSlider, rangeEndVisualSlider);
    FIELDS(belowRangeColor, withinRangeColor, aboveRangeColor, belowRangeSprite, withinRangeSprite, aboveRangeSprite);
    FIELDS(onValueBelowRange, onValueWithinRange, onValueAboveRange);
}

DESCRIBE(SliderThresholdImageSetter, SliderImageSetter) {
    FIELDS(threshold, aboveThresholdColor, belowThresholdColor, aboveThresholdSprite, belowThresholdSprite);
}

void SliderImageSetter::ForceUpdateOnSliderValues() {
    show(slider->value() / slider->maxValue());
}

void SliderImageSetter::watchSlider() {
    // Falls back on the slider of its own node.
    if (!slider) slider = getComponent<Slider>();
    _watch = slider->onValueChanged.connect(this, [this] { ForceUpdateOnSliderValues(); });
    ForceUpdateOnSliderValues();
}

// Sprites go first, then colours. Empty handles are skipped and raise nothing, while an image in
// both lists raises the event twice.
void SliderImageSetter::apply(const Ref<Sprite>& sprite, Color32 color, const Event<>* perImage) const {
    for (const auto& image : imagesToGetSprites) {
        if (!image) continue;
        image->setSprite(sprite);
        if (perImage) (*perImage)();
    }
    for (const auto& image : imagesToGetColors) {
        if (!image) continue;
        image->setColor(color);
        if (perImage) (*perImage)();
    }
}

void SliderImageSetter::fillTo(float fraction) {
    slider->setValue(slider->maxValue() * fraction);
    // Repaints whether or not setValue raised onValueChanged.
    ForceUpdateOnSliderValues();
}

// Both limits are shares of the maximum, such as 0.25, because show compares them with the
// normalized value. Only the limit sliders move here; the images wait for the next update.
void SliderRangeColorSetter::SetSliderRange(float rangeBeginValue, float rangeEndValue) {
    rangeBeginPercent = rangeBeginValue;
    rangeEndPercent = rangeEndValue;
    showRange();
}

void SliderRangeColorSetter::show(float normalizedSliderValue) {
    showRange();
    // Tested first, so a full slider never counts as above the range, and it raises none of the
    // three events. With limits 0.25 and 0.75, a share of 0.25 is below, 0.75 within and 0.8
    // above.
    if (normalizedSliderValue >= 1) apply(sliderMaxSprite, sliderMaxColor);
    else if (normalizedSliderValue <= rangeBeginPercent) apply(belowRangeSprite, belowRangeColor, &onValueBelowRange);
    else if (normalizedSliderValue <= rangeEndPercent) apply(withinRangeSprite, withinRangeColor, &onValueWithinRange);
    else apply(aboveRangeSprite, aboveRangeColor, &onValueAboveRange);
}

void SliderRangeColorSetter::showRange() const {
    // Passed on as a bare share, so 0.25 stands a quarter of the way along on a slider that runs
    // from 0 to 1.
    if (rangeBeginVisualSlider) rangeBeginVisualSlider->setValue(rangeBeginPercent);
    if (rangeEndVisualSlider) rangeEndVisualSlider->setValue(rangeEndPercent);
}

void SliderThresholdImageSetter::show(float normalizedSliderValue) {
    // Full wins over the threshold, and the threshold itself counts as below: at 0.5, a share of
    // 0.5 is below and 0.51 above.
    if (normalizedSliderValue >= 1) apply(sliderMaxSprite, sliderMaxColor);
    else if (normalizedSliderValue <= threshold) apply(belowThresholdSprite, belowThresholdColor);
    else apply(aboveThresholdSprite, aboveThresholdColor);
}

} // namespace tidelark
