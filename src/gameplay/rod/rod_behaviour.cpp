/*
 * Registers the rod's references and events, along with the two methods that raise those events.
 */
#include "gameplay/rod/rod_behaviour.h"

#include "engine/describe/describe.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(RodBehaviour, Component) {
    FIELDS(rodTip, meshRenderer, onRodCast, onRodHooked);
    METHODS(TriggerOnRodCast, TriggerOnRodHooked);
}

} // namespace tidelark
