/*
 * Ties a press to one pointer and lets only that pointer release, click or exit. `onPointerDown`
 * stores its id, and the later handlers compare against it before they show feedback or raise
 * events. A click or an exit clears the id, so a new press is needed before the next click.
 */
#include "ui_toolkit/controls/bel_button.h"

#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "ui_toolkit/audio/audio_state_manager.h"

namespace tidelark {

DESCRIBE(BelButton::PointerEvents) {
    FIELDS(onPointerClick, onPointerDown, onPointerUp, onPointerExit);
}

DESCRIBE(BelButton::InteractableEvents) {
    FIELDS(onInteractableTrue, onInteractableFalse);
}

DESCRIBE(BelButton, Button) {
    FIELDS(pointerEvents, interactableEvents, options, canvasGroup, pressedScale, releaseTweenDuration);
    METHODS(SetInteractable, SetInteractableTrue, SetInteractableFalse, SetBlocksRaycasts, Cleanup);
}

DESCRIBE(SingleTouchButton, Button) {}

void BelButton::SetInteractable(bool interactableEnabled) {
    setInteractable(interactableEnabled);
    options.switchLook(!interactableEnabled);
    // Reads the state back after setting it, so the canvas group follows what the button now
    // reports.
    SetBlocksRaycasts(interactable());
    if (interactableEnabled) interactableEvents.onInteractableTrue();
    else interactableEvents.onInteractableFalse();
}

void BelButton::SetBlocksRaycasts(bool blocks) {
    if (canvasGroup) canvasGroup->touchable = blocks;
}

void BelButton::onEnable() {
    Button::onEnable();
    prepareFeedback(node(), options);
    if (!canvasGroup) canvasGroup = node()->getOrAddComponent<CanvasGroup>();
}

void BelButton::onDisable() {
    Button::onDisable();
    Cleanup();
}

void BelButton::onPointerDown(const PointerEvent& event) {
    if (!isInteractable() || (dontAllowMultitouch && Input::touchCount() > 1)) return;
    showPress(options, event);
    pointerId = event.pointerId;
    pointerEvents.onPointerDown(event);
    Button::onPointerDown(event);
}

void BelButton::onPointerUp(const PointerEvent& event) {
    // Another finger is turned away only while one is being followed. With none, the event still
    // reaches the base class, but without feedback or events here.
    if (pointerId && pointerId != event.pointerId) return;
    if (follows(event)) {
        showRelease(options);
        pointerEvents.onPointerUp(event);
    }
    Button::onPointerUp(event);
}

void BelButton::onPointerClick(const PointerEvent& event) {
    if (!follows(event) || event.button != PointerButton::Primary) return;
    if (options.audioStateManager) options.audioStateManager->PlayRelease();
    // Cleared before the handlers run, so an exit that follows the click gives no feedback.
    pointerId.reset();
    pointerEvents.onPointerClick(event);
    // Raised directly, as this override does not call the base class's click handler.
    onClick();
}

void BelButton::onPointerExit(const PointerEvent& event) {
    if (!follows(event)) return;
    showExit(options);
    pointerEvents.onPointerExit(event);
    pointerId.reset();
    Button::onPointerExit(event);
}

void SingleTouchButton::onPointerClick(const PointerEvent& event) {
    // The first click sets the flag and passes; later ones are dropped until `onLateUpdate` clears
    // it.
    if (!std::exchange(hasBeenCalled, true)) Button::onPointerClick(event);
}

} // namespace tidelark
