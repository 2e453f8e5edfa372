/*
 * onUpdate works out the parts from state and notify alone and remembers nothing between frames,
 * so writing a field is enough to change the tile.
 */
#include "ui_toolkit/items/inventory_item_basic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(InventoryItemBasic::ItemStates, Locked, InProgress, Unlocked);

DESCRIBE(InventoryItemBasic, Component) {
    FIELDS(state, notify, lockedObject, notificationIcon, explanationText, actionButton, progressButton, progressBar);
}

void InventoryItemBasic::onUpdate() {
    const auto show = [](const Handle<Node>& part, bool shown) {
        if (part) part->setActive(shown);
    };
    // A state outside the enum leaves these five parts as they were. InProgress is not yet
    // unlocked, so the lock and the explanation stay beside the progress parts.
    if (state >= ItemStates::Locked && state <= ItemStates::Unlocked) {
        show(lockedObject, state != ItemStates::Unlocked);
        show(explanationText, state != ItemStates::Unlocked);
        show(progressButton, state == ItemStates::InProgress);
        show(progressBar, state == ItemStates::InProgress);
        show(actionButton, state == ItemStates::Unlocked);
    }
    show(notificationIcon, notify);
}

} // namespace tidelark
