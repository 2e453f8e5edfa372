// On a rod's model: passes on the two moments of its animation that the fishing scene waits for.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class SkinnedMeshRenderer;

class RodBehaviour : public Component {
public:
    Event<> onRodCast;
    Event<> onRodHooked;
    Handle<Node> rodTip;
    Handle<SkinnedMeshRenderer> meshRenderer;

    void TriggerOnRodCast() { onRodCast(); }
    void TriggerOnRodHooked() { onRodHooked(); }
};

} // namespace tidelark
