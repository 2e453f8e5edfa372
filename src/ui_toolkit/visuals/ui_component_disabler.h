// Switches off what draws and what reacts in a part of the interface while that part is invisible.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

/// Marks a component that the disabler switches off along with the graphics and controls.
struct IDisableUIWhenInvisible {
    virtual ~IDisableUIWhenInvisible() = default;
};

class UIComponentDisabler : public Component {
public:
    bool allowPopulationOnlyOnce = false;
    std::vector<Handle<Component>> components;

    /// Lists what is enabled now on this node and its active descendants, except on nodes tagged "ExcludeFromUCD".
    void populateComponents();
    void populateComponentOnce();
    /// In the next frame, unless enableComponents comes first.
    void disableComponentsRoutine() { disableComponents(); }
    void enableComponents();

private:
    Routine disableComponents();
    void setComponentsEnabled(bool enabled) const;

    bool hasPopulated = false;
};

/// How an animator's states reach a disabler.
class UIComponentDisablerMessenger : public Component {
public:
    Handle<UIComponentDisabler> uiComponentDisabler;

    void OnDisableComponents() const;
    void OnEnableComponents() const;
};

} // namespace tidelark
