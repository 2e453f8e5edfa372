// A value between two limits, shown by a fill and a handle. One that is not interactable is a progress bar, and lets
// touches through.
#pragma once

#include "engine/ui/controls/control.h"

namespace tidelark {

class Slider : public Control, public DragHandler {
public:
    Event<float> onValueChanged;
    /// The slider sets their anchors, so each spans or moves along its parent. Either may be empty.
    Handle<RectTransform> fill, handle;
    /// Cut the fill's image off instead of shortening it.
    bool cutFill = false;
    /// A vertical slider grows upward.
    Axis direction = Axis::Horizontal;
    bool reverse = false;
    bool wholeNumbers = false;

    float value() const { return _value; }
    /// Clamps it. A change raises `onValueChanged`.
    void setValue(float value);
    void setValueSilently(float value);
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void setMinValue(float min);
    void setMaxValue(float max);

    void onEnable() override;
    void onFieldsAnimated() override { setValueSilently(_value); }

    bool stopsTouches() const override { return interactable(); }
    bool acceptsPresses() const override { return interactable(); }
    void onPointerDown(const PointerEvent& event) override;
    bool acceptsDrag(const PointerEvent&) const override { return isInteractable(); }
    void onDrag(const PointerEvent& event) override;

private:
    DESCRIBED;

    /// Where the finger is along the track, as a normalised value.
    std::optional<float> fractionAt(Vector2 screenPoint) const;
    void showValue() const;
    void anchorAlong(RectTransform& part, float from, float to) const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    /// A handle that is taken off centre does not jump.
    float _grabOffset = 0;
};

} // namespace tidelark
