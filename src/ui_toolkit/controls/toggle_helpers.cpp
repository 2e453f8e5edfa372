/*
 * Holds separate components that join toggles to groups, set them together or turn their state
 * into events and sizes. Those that follow a state compare it with a remembered copy in each
 * update, which also catches changes that raise no event. The group messenger instead waits for a
 * call and puts its check off by a frame through DelayedActionDispatcher.
 */
#include "ui_toolkit/controls/toggle_helpers.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(FindParentToggleGroup, Component) {
    METHOD(HookItUp);
}

DESCRIBE(SetAllChildToggles, Component) {
    METHODS(SetChildToggles, SetChildTogglesTrue, SetChildTogglesFalse);
}

DESCRIBE(ToggleGroupEventMessenger, Component) {
    FIELDS(toggleGroup, onAnyToggleSelected, onNoToggleSelected);
    METHODS(CheckForSelectedToggles, CancelDelay);
}

DESCRIBE(ToggleRectSize, Component) {
    FIELDS(rectTransform, toggledSize, toggle);
    METHOD(Toggle);
}

DESCRIBE(ToggleStateParameterSetter, Component) {
    FIELDS(toggle, toggleOnMessages, toggleOffMessages);
}

void FindParentToggleGroup::HookItUp() {
    const auto toggle = getComponent<Toggle>();
    if (!toggle) return;
    // Stays empty when no group is found, which is what lets retry search again.
    toggleGroup = getComponentInParent<ToggleGroup>();
    toggle->setGroup(toggleGroup);
}

void FindParentToggleGroup::onUpdate() {
    // Only the first update searches; later ones cost no lookup.
    if (!std::exchange(alreadyChecked, true)) retry();
}

void FindParentToggleGroup::retry() {
    if (!toggleGroup) HookItUp();
}

void SetAllChildToggles::SetChildToggles(bool isOn) {
    // Walks a copy, because a toggle's listeners may enable this component again and so rebuild
    // childToggles during the loop.
    for (const auto& toggle : std::vector(childToggles))
        if (toggle) toggle->setIsOn(isOn);
}

void SetAllChildToggles::onEnable() {
    // Without this, enabling the component again would list each toggle twice.
    childToggles.clear();
    for (const auto& child : node()->childList())
        if (const auto toggle = child->getComponent<Toggle>()) childToggles.push_back(toggle);
}

void ToggleGroupEventMessenger::CheckForSelectedToggles() {
    // Replaces a check that is still waiting, so several calls in one frame lead to a single
    // event.
    CancelDelay();
    if (!toggleGroup) return;
    const auto check = [this] { toggleGroup->anyOn() ? onAnyToggleSelected() : onNoToggleSelected(); };
    DelayedActionDispatcher::start(this, check, 1);
}

void ToggleGroupEventMessenger::CancelDelay() {
    DelayedActionDispatcher::cancel(this);
}

void ToggleRectSize::Toggle(bool newState) {
    if (!rectTransform) return;
    // Sets both, so the next update does not take this call for another change.
    toggle = lastToggle = newState;
    rectTransform->setSizeDelta(newState ? toggledSize : originalSize);
}

void ToggleRectSize::onCreate() {
    if (!rectTransform) return;
    // Must be read before Toggle resizes the rectangle, or there would be no size to go back to.
    originalSize = rectTransform->sizeDelta();
    if (toggle) Toggle(true);
}

void ToggleRectSize::onUpdate() {
    if (toggle != lastToggle) Toggle(toggle);
}

void ToggleStateParameterSetter::onCreate() {
    if (!toggle) toggle = getComponent<Toggle>();
    toggle->setGroup(getComponentInParent<ToggleGroup>());
    report();
}

void ToggleStateParameterSetter::onUpdate() {
    if (toggle && toggle->isOn() != lastIsOnState) report();
}

void ToggleStateParameterSetter::report() {
    // Stored before the messages go out, so if a listener flips the toggle back, the next update
    // sees a difference and reports again.
    lastIsOnState = toggle->isOn();
    if (lastIsOnState) toggleOnMessages();
    else toggleOffMessages();
}

} // namespace tidelark
