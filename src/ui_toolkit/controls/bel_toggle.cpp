/*
 * Wraps the engine's toggle with press feedback, sounds and separate events for on and off.
 * `toggled` holds the state last reported, and comparing it with `isOn()` decides whether there is
 * a change to announce. Changes arrive through the signal connected in `onStart`, or are caught up
 * in `onEnable`.
 */
#include "ui_toolkit/controls/bel_toggle.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas_group.h"
#include "ui_toolkit/audio/audio_state_manager.h"

namespace tidelark {

DESCRIBE(BelToggle::PointerEvents) {
    FIELDS(onPointerClick, onPointerDown, onPointerUp, onPointerExit);
}

DESCRIBE(BelToggle::IsOnEvents) {
    FIELDS(onIsOnTrue, onIsOnFalse, onPointerClickIsOnTrue, onPointerClickIsOnFalse);
}

DESCRIBE(BelToggle::Options, ControlOptions) {
    FIELD(disableOnClick);
}

DESCRIBE(BelToggle, Toggle) {
    FIELDS(pointerEvents, isOnEvents, options, canvasGroup, pressedScale, releaseTweenDuration);
    METHODS(SetInteractable, SetInteractableTrue, SetInteractableFalse, SetIsOnToOffWithoutNotification, Cleanup);
}

void BelToggle::SetInteractable(bool interactableEnabled) {
    setInteractable(interactableEnabled);
    options.switchLook(!interactableEnabled);
}

void BelToggle::SetIsOnToOffWithoutNotification() {
    // Both are set to off, so later comparisons find them equal and no event is raised for this
    // change.
    toggled = false;
    setIsOnSilently(false);
}

void BelToggle::onStart() {
    onValueChanged.connect(this, [this] { OnIsOnChanged(); });
    OnIsOnChanged();
    Toggle::onStart();
}

void BelToggle::onEnable() {
    prepareFeedback(node(), options);
    if (!canvasGroup) canvasGroup = node()->getOrAddComponent<CanvasGroup>();
    // Calls `reportState` directly, so a change caught up here raises its event without the toggle
    // sound.
    if (isOn() != toggled) reportState();
    Toggle::onEnable();
}

void BelToggle::onDisable() {
    Toggle::onDisable();
    Cleanup();
}

void BelToggle::onPointerDown(const PointerEvent& event) {
    if (!isInteractable()) return;
    showPress(options, event);
    pointerEvents.onPointerDown();
    Toggle::onPointerDown(event);
}

void BelToggle::onPointerUp(const PointerEvent& event) {
    if (isInteractable()) {
        showRelease(options);
        pointerEvents.onPointerUp();
    }
    Toggle::onPointerUp(event);
}

void BelToggle::onPointerClick(const PointerEvent& event) {
    if (!isInteractable()) return;
    // With `disableOnClick` set, the click switches to the disabled look and the group stops
    // taking touches.
    options.switchLook(options.disableOnClick);
    if (options.audioStateManager) options.audioStateManager->PlayRelease();
    if (canvasGroup) canvasGroup->touchable = !options.disableOnClick;
    pointerEvents.onPointerClick();
    Toggle::onPointerClick(event);
    // Read after the base class has handled the click, so these events carry the resulting state,
    // while `onPointerClick` handlers run before it.
    if (isOn()) isOnEvents.onPointerClickIsOnTrue();
    else isOnEvents.onPointerClickIsOnFalse();
}

void BelToggle::onPointerExit(const PointerEvent& event) {
    if (!isInteractable()) return;
    showExit(options);
    pointerEvents.onPointerExit();
    Toggle::onPointerExit(event);
}

void BelToggle::OnIsOnChanged() {
    if (isOn() == toggled) return;
    if (options.audioStateManager) options.audioStateManager->PlayToggle();
    reportState();
}

void BelToggle::reportState() {
    // Updated before the events, so a handler that changes the toggle again is compared with the
    // state just reported.
    toggled = isOn();
    if (toggled) isOnEvents.onIsOnTrue();
    else isOnEvents.onIsOnFalse();
}

} // namespace tidelark
