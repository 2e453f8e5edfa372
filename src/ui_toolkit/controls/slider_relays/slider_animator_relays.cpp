// A slider's value as a parameter of an animator. Only templates use these.
#include "engine/describe/describe.h"
#include "ui_toolkit/animator/animator_parameter_base.h"
#include "ui_toolkit/controls/slider_relays/slider_value_relays.h"

namespace tidelark {

/// Looks at the slider in every frame, so it sees silent changes too.
class SliderAnimatorRelay : public AnimatorParameterBase {
public:
    // When empty, nothing is reported.
    Handle<Slider> slider;
    std::string floatName;

    void onCreate() override {
        AnimatorParameterBase::onCreate();
        if (!slider) return;
        // Read once, before the first report, which may already need it. Later changes to the
        // slider's maximum are not followed.
        sliderMaxValue = slider->maxValue();
        report(lastSliderValue = slider->value());
    }

    void onUpdate() override {
        AnimatorParameterBase::onUpdate();
        // The stored value moves only with a report, so small steps add up: after two steps of
        // 0.0000004 nothing is sent, and the third, at 0.0000012, passes the limit in sliderMoved.
        if (slider && sliderMoved(lastSliderValue, slider->value())) report(lastSliderValue = slider->value());
    }

protected:
    // Called once at creation and then after each noticeable move.
    virtual void report(float value) = 0;

    float sliderMaxValue = 1;

private:
    float lastSliderValue = 0;
};

// Reports a side at every move, not just when the threshold is crossed: with a threshold of 0.5,
// going to 0.6 and then to 0.7 raises aboveThresholdMessage twice.
class SliderThresholdParameterSetter : public SliderAnimatorRelay {
public:
    /// A slider value, which itself counts as above.
    float threshold = 0;
    // Compares with the maximum read at creation and ignores threshold.
    bool useSliderMaxAsThreshold = false;
    float aboveThresholdSetValueTo = 0, belowThresholdSetValueTo = 0;
    Event<> aboveThresholdMessage, belowThresholdMessage;

private:
    void report(float value) override {
        const bool above = value >= (useSliderMaxAsThreshold ? sliderMaxValue : threshold);
        if (above) aboveThresholdMessage();
        else belowThresholdMessage();
        // The messages above go out even when there is no animator.
        if (animator) setFloat(floatName, above ? aboveThresholdSetValueTo : belowThresholdSetValueTo);
    }
};

class SliderValueToAnimatorFloat : public SliderAnimatorRelay {
public:
    // Divides by the maximum, so 30 on a slider up to 120 is sent as 0.25.
    bool normalize = false;

private:
    void report(float value) override { setFloat(floatName, normalize ? value / sliderMaxValue : value); }
};

DESCRIBE(SliderAnimatorRelay, AnimatorParameterBase) {
    FIELDS(slider, floatName);
}

DESCRIBE(SliderThresholdParameterSetter, SliderAnimatorRelay) {
    FIELDS(threshold, useSliderMaxAsThreshold, aboveThresholdSetValueTo, belowThresholdSetValueTo);
    FIELDS(aboveThresholdMessage, belowThresholdMessage);
}

DESCRIBE(SliderValueToAnimatorFloat, SliderAnimatorRelay) {
    FIELD(normalize);
}

} // namespace tidelark
