// The game's push button. It follows only the finger that pressed it, and a finger that slides off does not click.
#pragma once

#include "engine/ui/controls/button.h"
#include "ui_toolkit/controls/press_feedback.h"

namespace tidelark {

class BelButton : public Button, public PressFeedback {
public:
    struct PointerEvents {
        Event<PointerEvent> onPointerClick, onPointerDown, onPointerUp, onPointerExit;
    } pointerEvents;
    struct InteractableEvents {
        Event<> onInteractableTrue, onInteractableFalse;
    } interactableEvents;
    ControlOptions options;
    Handle<CanvasGroup> canvasGroup;

    /// No button takes a press while another finger is down.
    static inline thread_local bool dontAllowMultitouch = false;

    /// Also switches the look, and lets touches through while it is false.
    void SetInteractable(bool interactableEnabled);
    void SetInteractableTrue() { SetInteractable(true); }
    void SetInteractableFalse() { SetInteractable(false); }
    void SetBlocksRaycasts(bool blocks);

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

private:
    bool follows(const PointerEvent& event) const { return pointerId == event.pointerId && isInteractable(); }

    std::optional<int> pointerId;
};

/// Passes on one click a frame at most.
class SingleTouchButton : public Button {
public:
    void onPointerClick(const PointerEvent& event) override;
    void onLateUpdate() override { hasBeenCalled = false; }

private:
    bool hasBeenCalled = false;
};

} // namespace tidelark
