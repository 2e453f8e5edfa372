// The game's switch: a toggle with the press feedback of a button and an event for each state.
#pragma once

#include "engine/ui/controls/toggle.h"
#include "ui_toolkit/controls/press_feedback.h"

namespace tidelark {

class BelToggle : public Toggle, public PressFeedback {
public:
    struct PointerEvents {
        Event<> onPointerClick, onPointerDown, onPointerUp, onPointerExit;
    } pointerEvents;
    struct IsOnEvents {
        Event<> onIsOnTrue, onIsOnFalse;
        /// The state in which a click has left it.
        Event<> onPointerClickIsOnTrue, onPointerClickIsOnFalse;
    } isOnEvents;
    struct Options : ControlOptions {
        bool disableOnClick = false;
    } options;
    Handle<CanvasGroup> canvasGroup;

    void SetInteractable(bool interactableEnabled);
    void SetInteractableTrue() { SetInteractable(true); }
    void SetInteractableFalse() { SetInteractable(false); }
    void SetIsOnToOffWithoutNotification();

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

private:
    void OnIsOnChanged();
    void reportState();

    /// The state last reported.
    bool toggled = false;
};

} // namespace tidelark
