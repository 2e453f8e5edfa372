// Lets the presses on a node reach controls that lie under it, as through a hole in a tutorial's shade.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace tidelark {

class PassPressEvents : public Component, public PressHandler {
public:
    void addPassToBehaviour(const Handle<Component>& component);
    void removePassToBehaviour(const Handle<Component>& component) { std::erase(passToSceneObjects, component); }
    void reset() { passToSceneObjects.clear(); }

    /// These two reach only the components under the finger; an up reaches them all.
    void onPointerDown(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    DESCRIBED;

    std::vector<Handle<Component>> receiversAt(Vector2 position) const;

    std::vector<Handle<Component>> passToSceneObjects;
};

} // namespace tidelark
