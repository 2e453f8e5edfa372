/*
 * On creation the component hands its own node to Scenes, which keeps it across loads.
 */
#include "core/startup/dont_destroy.h"

#include "engine/describe/describe.h"
#include "engine/scene/scenes.h"

namespace tidelark {

DESCRIBE(DontDestroy, Component) {}

void DontDestroy::onCreate() {
    Scenes::keepAcrossLoads(node());
}

} // namespace tidelark
