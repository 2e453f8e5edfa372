// Makes a rectangle stop touches although nothing is drawn in it.
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace tidelark {

class TouchArea : public UiComponent {
public:
    /// How far beyond the rectangle it reaches, for a control that is drawn smaller than a finger.
    Edges reach;

    virtual bool stopsTouches() const { return true; }

    void onEnable() override { rectTransform()->parts.touchArea = this; }
};

/// Turns presses into events that a template can wire.
class PressRelay : public TouchArea, public PressHandler {
public:
    Event<PointerEvent> onDown, onUp, onClick, onExit;

    void onPointerDown(const PointerEvent& event) override { onDown(event); }
    void onPointerUp(const PointerEvent& event) override { onUp(event); }
    void onPointerClick(const PointerEvent& event) override { onClick(event); }
    void onPointerExit(const PointerEvent& event) override { onExit(event); }
};

/// The same for drags.
class DragRelay : public TouchArea, public DragHandler {
public:
    Event<PointerEvent> onBegin, onMove, onEnd;

    void onDragBegin(const PointerEvent& event) override { onBegin(event); }
    void onDrag(const PointerEvent& event) override { onMove(event); }
    void onDragEnd(const PointerEvent& event) override { onEnd(event); }
};

} // namespace tidelark
