/*
 * Finds the ready screen's swipe component and passes its drags on to listeners.
 */
#include "gameplay/scene/swipe_input_manager.h"

#include "engine/describe/describe.h"
#include "engine/scene/scenes.h"

namespace tidelark {

DESCRIBE(SwipeInputManager, Component) {
    FIELD(DragDistanceThreshold);
}

Handle<SwipeInputManager> SwipeInputManager::onReadyScreen() {
    const auto screen = Scenes::find(UI_READY_STATE_SCENE_NAME);
    // Inactive ones must be included, since the component disables itself on creation.
    return screen ? screen->findComponent<SwipeInputManager>(Include::Inactive) : nullptr;
}

void SwipeInputManager::onDrag(const PointerEvent& event) {
    // During a drag this holds the movement; onDragEnd overwrites it with a position.
    _touchPos = event.delta;
    handleSwiping();
}

void SwipeInputManager::onDragEnd(const PointerEvent& event) {
    _touchPos = event.position;
    handleSwipeDone();
}

} // namespace tidelark
