// An inventory tile with marks for being selected and new, and a fill for an upgrade at hand. It shows a change of its
// fields in the next frame.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

class BelButton;
class StateEnteredMessenger;
class StateEnteredReporter;

class PoolInventoryItemCue : public Component {
public:
    enum class ItemStates { Starter, Locked, InProgress, UpgradeAvailable, UpgradeReady, FullyUpgraded };

    ItemStates ItemState = ItemStates::Locked;
    bool Selected = false;
    bool New = false;
    Handle<BelButton> itemButton;
    Handle<Node> selectedObject, newObject, greenFill;
    /// Is told the name of each state entered.
    Handle<StateEnteredReporter> stateEnteredReporter;
    Handle<StateEnteredMessenger> upgradeMessenger, lastUpgradeMessenger, finalUpgradeMessenger;

    void SetState(int stateIndex) { ItemState = ItemStates(stateIndex); }
    void SetSelected(bool selected) { Selected = selected; }
    void UpgradeNow();
    void LastUpgradeNow();
    void FinalUpgradeNow();

    void onCreate() override;
    void onUpdate() override;

private:
    void enterState();

    ItemStates lastState = ItemStates::Locked;
    bool lastSelected = false;
    bool lastNew = false;
};

} // namespace tidelark
