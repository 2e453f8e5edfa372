// Moves a node to wherever its own node is pressed.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer/pointer_event.h"

namespace tidelark {

class Canvas;

class SnapToPointerLocation : public Component, public PressHandler {
public:
    Handle<Node> targetTransform;
    /// The nearest one above, unless another is named.
    Handle<Canvas> canvas;
    bool disableOnClick = false;
    Event<> pointerDown, pointerUp, pointerClick;

    void onEnable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { pointerUp(); }
    void onPointerClick(const PointerEvent&) override;
};

} // namespace tidelark
