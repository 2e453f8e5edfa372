/*
 * Hands pointer events on to a list of other components. A press or click reaches those whose node
 * is hit at the pointer's position, while a release goes to the whole list, so a receiver pressed
 * earlier also hears of a release elsewhere.
 */
#include "ui_framework/widgets/pass_press_events.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/ui/pointer/hit_test.h"

namespace tidelark {

DESCRIBE(PassPressEvents, Component) {
    FIELD(passToSceneObjects);
    METHODS(addPassToBehaviour, removePassToBehaviour, reset);
}

namespace {

// By value: a receiver may change the list.
void pass(std::vector<Handle<Component>> receivers, void (PressHandler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    // A null receiver, or one that is no PressHandler, makes the cast null and is skipped.
    for (const auto& receiver : receivers)
        if (auto* const handler = dynamic_cast<PressHandler*>(receiver.get())) (handler->*method)(event);
}

} // namespace

void PassPressEvents::addPassToBehaviour(const Handle<Component>& component) {
    if (component) passToSceneObjects.push_back(component);
}

std::vector<Handle<Component>> PassPressEvents::receiversAt(Vector2 position) const {
    const auto hits = hitTestAll(position);
    auto receivers = passToSceneObjects;
    // Null receivers are sorted out before their node is read. Only the copy is filtered, so
    // passToSceneObjects keeps its entries.
    std::erase_if(receivers, [&](const auto& receiver) { return !receiver || !contains(hits, receiver->node()); });
    return receivers;
}

void PassPressEvents::onPointerDown(const PointerEvent& event) {
    pass(receiversAt(event.position), &PressHandler::onPointerDown, event);
}

void PassPressEvents::onPointerClick(const PointerEvent& event) {
    pass(receiversAt(event.position), &PressHandler::onPointerClick, event);
}

void PassPressEvents::onPointerUp(const PointerEvent& event) {
    pass(passToSceneObjects, &PressHandler::onPointerUp, event);
}

} // namespace tidelark
