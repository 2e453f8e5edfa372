/*
 * Switches a toggle on or off and keeps the others of its group in step. Clicks and code both go
 * through `set`, which turns the others off before it shows and announces the toggle's own change.
 * A toggle is in its group's list from `join` on enabling until `leave` on disabling, so a
 * disabled one is not switched by the group.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/describe/describe.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(Toggle, Control) {
    FIELD_AS(_isOn, "isOn");
    FIELD_AS(_group, "group");
    FIELDS(whenOn, whenOff, onValueChanged);
    METHODS(setIsOn, setIsOnSilently);
}

DESCRIBE(ToggleGroup, Component) {
    FIELD(allowSwitchOff);
    METHOD(switchAllOff);
}

void Toggle::setGroup(const Handle<ToggleGroup>& group) {
    if (group == _group) return;
    // Must come before the assignment, as `leave` removes the toggle from whichever group `_group`
    // names.
    leave();
    _group = group;
    if (isActiveAndEnabled()) join();
}

void Toggle::onEnable() {
    Control::onEnable();
    join();
    showValue();
}

void Toggle::onDisable() {
    leave();
    Control::onDisable();
}

void Toggle::onPointerClick(const PointerEvent& event) {
    const bool staysOn = _isOn && ifEnabled(_group) && !_group->allowSwitchOff;
    if (event.button == PointerButton::Primary && isInteractable() && !staysOn) setIsOn(!_isOn);
}

void Toggle::set(bool on, Notify notify) {
    // The new state is stored before any listener runs, so a listener that sets the same state
    // again returns here instead of looping.
    if (std::exchange(_isOn, on) == on) return;
    if (on) switchOthersOff(notify);
    showValue();
    if (notify == Notify::Yes) onValueChanged(_isOn);
}

void Toggle::switchOthersOff(Notify notify) const {
    if (!ifEnabled(_group)) return;
    // Goes through a copy, as listeners may enable, disable or regroup toggles and so change the
    // list.
    for (const auto& other : std::vector(_group->_toggles))
        if (other && other != this) other->set(false, notify);
}

void Toggle::showValue() const {
    if (whenOn) whenOn->setActive(_isOn);
    if (whenOff) whenOff->setActive(!_isOn);
}

void Toggle::join() {
    if (!_group) return;
    if (std::ranges::count(_group->_toggles, Handle(this)) == 0) _group->_toggles.emplace_back(this);
    // A toggle that arrives switched on wins over the one that was on before, whose listeners are
    // told.
    if (_isOn) switchOthersOff(Notify::Yes);
}

void Toggle::leave() {
    if (_group) std::erase(_group->_toggles, Handle(this));
}

Handle<Toggle> ToggleGroup::activeToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->isOn(); });
    return found == _toggles.end() ? nullptr : *found;
}

// Works whatever `allowSwitchOff` says, as that is only asked on a click.
void ToggleGroup::switchAllOff() {
    for (const auto& toggle : std::vector(_toggles))
        if (toggle) toggle->setIsOn(false);
}

} // namespace tidelark
