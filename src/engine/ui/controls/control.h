// The base of buttons, toggles and sliders. Its whole rectangle takes touches, whatever is drawn in it.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/pointer/touch_area.h"

namespace tidelark {

class Control : public TouchArea, public PressHandler {
public:
    /// Shows the state through its tint. May be empty.
    Handle<Graphic> tinted;
    Color pressedTint{0.82f, 0.82f, 0.82f};
    Color disabledTint{0.55f, 0.55f, 0.55f};
    /// A node that is active only while its own flag is off. May be empty.
    Handle<Node> whenDisabled;

    /// Its own flag.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// Its own flag and those of the canvas groups above it.
    bool isInteractable() const;
    bool isPressed() const { return _down && _inside; }

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;

private:
    DESCRIBED;

    void showState() const;

    bool _interactable = true;
    bool _down = false;
    bool _inside = false;
};

} // namespace tidelark
