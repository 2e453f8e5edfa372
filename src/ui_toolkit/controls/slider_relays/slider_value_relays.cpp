/*
 * Listens to sliders and passes their values on as events, a fill amount or label text.
 * SliderValueChangedEvent compares each value with the one before it to choose an event.
 * SliderValueToGlyph shows a level and the distance from it to a second slider, so the level has
 * to be read before the increase is worked out.
 */
#include "ui_toolkit/controls/slider_relays/slider_value_relays.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(SliderValueChangedEvent, Component) {
    FIELDS(slider, increaseEvent, decreaseEvent, maxedEvent, filledImage, normalize);
}

DESCRIBE(SliderValueToGlyph, Component) {
    FIELDS(sliderLevel, sliderIncrease, quantityLevel, quantityIncrease, x100);
}

void SliderValueChangedEvent::onCreate() {
    if (!slider) slider = getComponent<Slider>();
    slider->onValueChanged.connect(this, &SliderValueChangedEvent::onValueChanged);
}

void SliderValueChangedEvent::onValueChanged(float sliderValue) {
    const float maximum = slider->maxValue();
    // A maximum of 0 leaves the value undivided.
    const float value = normalize && maximum != 0 ? sliderValue / maximum : sliderValue;
    if (filledImage) filledImage->setFillAmount(value);

    // Uses the raw value and comes first, so reaching the maximum raises maxedEvent instead of
    // increaseEvent. On a slider up to 10, the values 4, 10 and 7 raise increase, maxed and
    // decrease.
    if (sliderValue >= maximum) maxedEvent();
    else if (value > previousValue) increaseEvent();
    else decreaseEvent();
    previousValue = value;
}

void SliderValueToGlyph::onCreate() {
    if (sliderLevel) {
        showLevel();
        sliderLevel->onValueChanged.connect(this, [this] {
            if (sliderMoved(lastLevelSliderValue, sliderLevel->value())) showLevel();
        });
    }
    // Clears the template's text, which would otherwise stay when there is no sliderIncrease.
    if (quantityIncrease) quantityIncrease->setText("");
    if (sliderIncrease) {
        showIncrease();
        sliderIncrease->onValueChanged.connect(this, [this] {
            if (sliderMoved(lastIncreaseSliderValue, sliderIncrease->value())) showIncrease();
        });
    }
}

int SliderValueToGlyph::displayed(float value) const {
    // With x100, 0.256 shows as 26.
    return roundToInt(x100 ? value * 100.0f : value);
}

void SliderValueToGlyph::showLevel() {
    lastLevelSliderValue = sliderLevel->value();
    if (quantityLevel) quantityLevel->setNumber(displayed(lastLevelSliderValue));
}

void SliderValueToGlyph::showIncrease() {
    lastIncreaseSliderValue = sliderIncrease->value();
    // The difference is taken before rounding: levels of 3 and 5 give +2. Anything that rounds
    // below 1 leaves the label blank.
    const int increase = displayed(lastIncreaseSliderValue - lastLevelSliderValue);
    if (quantityIncrease) quantityIncrease->setText(increase >= 1 ? "+" + std::to_string(increase) : "");
}

} // namespace tidelark
