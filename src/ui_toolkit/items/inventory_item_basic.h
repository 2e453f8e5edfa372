// An inventory tile whose parts follow its state in every frame. Any part may be missing.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

class InventoryItemBasic : public Component {
public:
    enum class ItemStates { Locked, InProgress, Unlocked };

    ItemStates state = ItemStates::Unlocked;
    bool notify = false;
    Handle<Node> lockedObject, notificationIcon, explanationText, actionButton, progressButton, progressBar;

    void onUpdate() override;
};

} // namespace tidelark
