// A slider's value as events and as numbers in labels.
#pragma once

#include "engine/ui/controls/slider.h"

namespace tidelark {

class Image;
class Label;

class SliderValueChangedEvent : public Component {
public:
    /// That of its node when empty.
    Handle<Slider> slider;
    /// Each change raises one of these.
    Event<> increaseEvent, decreaseEvent, maxedEvent;
    /// Gets the value as its fill amount.
    Handle<Image> filledImage;
    /// Divide the value by the maximum.
    bool normalize = false;

    void onCreate() override;

private:
    void onValueChanged(float sliderValue);

    float previousValue = 0;
};

/// Shows one slider's value, and how far a second lies above it.
class SliderValueToGlyph : public Component {
public:
    Handle<Slider> sliderLevel, sliderIncrease;
    Handle<Label> quantityLevel, quantityIncrease;
    bool x100 = false;

    void onCreate() override;

private:
    int displayed(float value) const;
    void showLevel();
    void showIncrease();

    float lastLevelSliderValue = 0;
    float lastIncreaseSliderValue = 0;
};

/// Smaller changes are not passed on.
inline bool sliderMoved(float from, float to) {
    return std::abs(to - from) > 0.000001f;
}

} // namespace tidelark
