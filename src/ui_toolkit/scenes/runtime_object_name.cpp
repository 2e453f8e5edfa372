/*
 * Renames its node on creation to runtimeName; with an empty runtimeName the node keeps its name.
 */
#include "ui_toolkit/scenes/runtime_object_name.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(RuntimeObjectName, Component) {
    FIELD(runtimeName);
}

void RuntimeObjectName::onCreate() {
    if (!runtimeName.empty()) node()->name = runtimeName;
}

} // namespace tidelark
