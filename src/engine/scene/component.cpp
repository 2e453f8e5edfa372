/*
 * Describes a component's enabled flag and switches, and passes enabling and destruction on to
 * LifeCycle.
 */
#include "engine/scene/component.h"

#include "engine/describe/describe.h"
#include "engine/scene/life_cycle.h"

namespace tidelark {

DESCRIBE(Component) {
    FIELD_AS(_enabled, "enabled");
    METHODS(setEnabled, enable, disable);
}

void Component::setEnabled(bool enabled) {
    // isActiveAndEnabled does not read this flag but the component's place in the list of enabled
    // ones.
    _enabled = enabled;
    LifeCycle::refreshEnabled(*this);
}

void Component::destroy() {
    LifeCycle::destroyLater(this);
}

void Component::destroyNow() {
    LifeCycle::destroy(*this);
}

} // namespace tidelark
