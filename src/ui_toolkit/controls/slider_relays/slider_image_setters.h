// Colours and sprites that follow how full a slider is, taking its minimum as zero.
#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

class SliderImageSetter : public Component {
public:
    Handle<Slider> slider;
    std::vector<Handle<Graphic>> imagesToGetColors;
    std::vector<Handle<Image>> imagesToGetSprites;
    Color32 sliderMaxColor = Color::green;
    Ref<Sprite> sliderMaxSprite;

    void ForceUpdateOnSliderValues();
    void DEBUG_SetTo0() { fillTo(0); }
    void DEBUG_SetTo50() { fillTo(0.5f); }
    void DEBUG_SetTo100() { fillTo(1); }

protected:
    void watchSlider();
    virtual void show(float normalizedSliderValue) = 0;
    /// Raises `perImage`, when there is one, for every image that it changes.
    void apply(const Ref<Sprite>& sprite, Color32 color, const Event<>* perImage = nullptr) const;

private:
    void fillTo(float fraction);

    ScopedConnection _watch;
};

/// Below, within and above a range, and full.
class SliderRangeColorSetter : public SliderImageSetter {
public:
    float rangeBeginPercent = 0.25f, rangeEndPercent = 0.75f;
    /// They display the limits of the range.
    Handle<Slider> rangeBeginVisualSlider, rangeEndVisualSlider;
    Color32 belowRangeColor = Color::red, withinRangeColor = Color::blue, aboveRangeColor = Color::red;
    Ref<Sprite> belowRangeSprite, withinRangeSprite, aboveRangeSprite;
    Event<> onValueBelowRange, onValueWithinRange, onValueAboveRange;

    void SetSliderRange(float rangeBeginValue, float rangeEndValue);

    void onEnable() override { watchSlider(); }

private:
    void show(float normalizedSliderValue) override;
    void showRange() const;
};

/// Up to a threshold, above it, and full.
class SliderThresholdImageSetter : public SliderImageSetter {
public:
    float threshold = 0;
    Color32 aboveThresholdColor = Color::blue, belowThresholdColor = Color::red;
    Ref<Sprite> aboveThresholdSprite, belowThresholdSprite;

    void onCreate() override { watchSlider(); }

private:
    void show(float normalizedSliderValue) override;
};

} // namespace tidelark
