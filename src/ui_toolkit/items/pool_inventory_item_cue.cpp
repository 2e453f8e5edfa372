/*
 * Carries the public fields over to the tile's parts when they differ from what was shown last.
 * onCreate shows everything once and fills the last values; after that onUpdate compares and
 * touches only what changed. The three upgrade methods do not set ItemState themselves, they only
 * make their messengers send.
 */
#include "ui_toolkit/items/pool_inventory_item_cue.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/animator/state_entered_relay.h"
#include "ui_toolkit/controls/bel_button.h"

namespace tidelark {

DESCRIBE_ENUM(PoolInventoryItemCue::ItemStates, Starter, Locked, InProgress, UpgradeAvailable, UpgradeReady,
              FullyUpgraded);

DESCRIBE(PoolInventoryItemCue, Component) {
    FIELDS(ItemState, Selected, New, itemButton, selectedObject, newObject, greenFill, stateEnteredReporter,
           upgradeMessenger, lastUpgradeMessenger, finalUpgradeMessenger);
    METHODS(SetState, SetSelected, UpgradeNow, LastUpgradeNow, FinalUpgradeNow);
}

namespace {

void show(const Handle<Node>& part, bool shown) {
    if (part) part->setActive(shown);
}

} // namespace

void PoolInventoryItemCue::UpgradeNow() {
    upgradeMessenger->SendStateEnteredMessages();
}

void PoolInventoryItemCue::LastUpgradeNow() {
    lastUpgradeMessenger->SendStateEnteredMessages();
}

void PoolInventoryItemCue::FinalUpgradeNow() {
    finalUpgradeMessenger->SendStateEnteredMessages();
}

// Shows everything without comparing: a starting field may equal its last value, as ItemState does
// with Locked, and onUpdate would see no change to show.
void PoolInventoryItemCue::onCreate() {
    enterState();
    show(selectedObject, lastSelected = Selected);
    show(newObject, lastNew = New);
}

void PoolInventoryItemCue::onUpdate() {
    if (ItemState != lastState) enterState();
    // std::exchange stores the new value and gives back the old one, so a change is shown once.
    if (std::exchange(lastSelected, Selected) != Selected) show(selectedObject, Selected);
    if (std::exchange(lastNew, New) != New) show(newObject, New);
}

void PoolInventoryItemCue::enterState() {
    lastState = ItemState;
    show(greenFill, ItemState == ItemStates::UpgradeAvailable || ItemState == ItemStates::UpgradeReady);
    if (itemButton) itemButton->SetInteractable(true);
    if (stateEnteredReporter) stateEnteredReporter->StateChanged(enumName(ItemState));
}

} // namespace tidelark
