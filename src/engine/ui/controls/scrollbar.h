// Shows which part of a scroller's content is in view, and moves it when dragged.
#pragma once

#include "engine/ui/controls/control.h"

namespace tidelark {

class Scrollbar : public Control, public DragHandler {
public:
    /// Raised by dragging only. 0 is the top or the left.
    Event<float> onValueChanged;
    /// It moves along its parent, and is hidden while everything is in view.
    Handle<RectTransform> handle;
    Axis direction = Axis::Vertical;

    float value() const { return _value; }
    /// `share` is how much of the content is in view.
    void show(float value, float share);
    bool isDragging() const { return _dragging; }

    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    bool acceptsDrag(const PointerEvent&) const override { return _dragging; }
    void onDrag(const PointerEvent& event) override;

private:
    /// The value that would put the middle of the handle there.
    float valueAt(Vector2 screenPoint) const;

    float _value = 0;
    float _share = 1;
    float _grabOffset = 0;
    bool _dragging = false;
};

} // namespace tidelark
