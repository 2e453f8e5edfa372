/*
 * Collects the drawing and reacting components below a node into one list, then switches them off
 * or on together. Switching off runs as a routine that waits a frame, while switching on acts at
 * once and cancels a waiting routine first. Both work on the list from the last population, so
 * components added later are untouched until it is rebuilt.
 */
#include "ui_toolkit/visuals/ui_component_disabler.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphics/clip.h"

namespace tidelark {

DESCRIBE(UIComponentDisabler, Component) {
    FIELDS(components, allowPopulationOnlyOnce);
    METHODS(populateComponents, populateComponentOnce, disableComponentsRoutine, enableComponents);
}

DESCRIBE(UIComponentDisablerMessenger, Component) {
    FIELD(uiComponentDisabler);
    METHODS(OnDisableComponents, OnEnableComponents);
}

namespace {

template <class... Kinds>
bool isAnyOf(const Handle<Component>& component) {
    return (is<Kinds>(component) || ...);
}

} // namespace

// Replaces the whole list. A component that is off at this moment is left out, so enableComponents
// will not switch it on later.
void UIComponentDisabler::populateComponents() {
    components = getComponentsInChildren<Component>();
    std::erase_if(components, [](const Handle<Component>& component) {
        return !component->enabled() || component->node()->tag == "ExcludeFromUCD" ||
               !isAnyOf<IDisableUIWhenInvisible, Graphic, MeshEffect, Control, Clip, Mask, ScrollView>(component);
    });
}

void UIComponentDisabler::populateComponentOnce() {
    // The exchange comes first, so the flag is set on the first call in either mode. With
    // allowPopulationOnlyOnce a second call does nothing; without it, the list is rebuilt on each
    // call.
    if (!std::exchange(hasPopulated, true) || !allowPopulationOnlyOnce) populateComponents();
}

Routine UIComponentDisabler::disableComponents() {
    co_await nextFrame();
    setComponentsEnabled(false);
}

void UIComponentDisabler::enableComponents() {
    // A routine still waiting for its frame would otherwise switch everything off again just after
    // this call.
    stopAllRoutines();
    setComponentsEnabled(true);
}

void UIComponentDisabler::setComponentsEnabled(bool enabled) const {
    // A listed component may have been destroyed since the population, hence the test of each
    // handle.
    for (const auto& component : components)
        if (component) component->setEnabled(enabled);
}

void UIComponentDisablerMessenger::OnDisableComponents() const {
    if (uiComponentDisabler) uiComponentDisabler->disableComponentsRoutine();
}

void UIComponentDisablerMessenger::OnEnableComponents() const {
    if (uiComponentDisabler) uiComponentDisabler->enableComponents();
}

} // namespace tidelark
