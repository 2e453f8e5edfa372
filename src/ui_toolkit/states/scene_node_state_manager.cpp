/*
 * Switches nodes or canvases on and off to match the chosen state. Both managers work alike:
 * GoToState records the index, fires the state's event, fills an empty list from the node's
 * children, then sets each listed entry. An entry is on when it belongs to the state or to the
 * list for all states.
 */
#include "ui_toolkit/states/scene_node_state_manager.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/ui/canvas.h"
#include "ui_toolkit/states/scene_node_extensions.h"

namespace tidelark {

DESCRIBE(SceneNodeStateManagerState) {
    FIELDS(enableObjects, stateName, allowRefresh, onStateActive);
}
DESCRIBE(CanvasStateManagerState) {
    FIELDS(enableCanvases, stateName, allowRefresh, onStateActive);
}

DESCRIBE(SceneNodeStateManager, StateSwitcher) {
    FIELDS(states, objectsInAllStates, allSceneNodes);
    METHOD(PopulateObjectListAndSetNames);
}

DESCRIBE(CanvasStateManager, StateSwitcher) {
    FIELDS(states, canvasesInAllStates, canvases);
    METHOD(PopulateCanvasListAndSetNames);
}

void SceneNodeStateManager::GoToState(int requestedIndex) {
    const auto* state = isState(requestedIndex) ? &states[requestedIndex] : nullptr;
    // The index last carried out is skipped unless its state allows a refresh. One that names no
    // state can't be refreshed.
    if (requestedIndex == previousIndex && !(state && state->allowRefresh)) return;
    // Recorded before the event, so that a listener asking for the same state again is turned
    // away, unless the state allows refresh.
    activeState = previousIndex = requestedIndex;
    if (state) state->onStateActive();

    // The list is gathered only while it is empty. Children added later are not switched until
    // PopulateObjectListAndSetNames runs again.
    if (allSceneNodes.empty()) PopulateObjectListAndSetNames();
    for (const auto& child : allSceneNodes)
        if (child)
            child->setActive(requestedIndex >= 0 &&
                             (contains(objectsInAllStates, child) || (state && contains(state->enableObjects, child))));
}

void CanvasStateManager::GoToState(int requestedIndex) {
    const auto* state = isState(requestedIndex) ? &states[requestedIndex] : nullptr;
    if (requestedIndex == previousIndex && !(state && state->allowRefresh)) return;
    activeState = previousIndex = requestedIndex;
    if (state) state->onStateActive();

    if (canvases.empty()) PopulateCanvasListAndSetNames();
    // With three states, index 3 has no state, so just canvasesInAllStates stay enabled; index -1
    // disables those as well.
    for (const auto& canvas : canvases)
        if (canvas)
            canvas->setEnabled(requestedIndex >= 0 && (contains(canvasesInAllStates, canvas) ||
                                                       (state && contains(state->enableCanvases, canvas))));
}

void CanvasStateManager::PopulateCanvasListAndSetNames() {
    // Looks one level down, so a canvas nested deeper is not in the list.
    canvases = SceneNodeExtensions::GetComponentsInDirectChildren<Canvas>(node());
}

} // namespace tidelark
