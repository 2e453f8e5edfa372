// The pieces of the trade-in view: a card that shows a rod at some level, and a slot for a rod to trade in.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Label;
class RodPerkRowController;
class RodSelectableController;
class SceneNodeStateManager;
struct UserRod;

class RodUpgradeDetailsController : public Component {
public:
    /// The rows are locked and unlocked either by the card's own state or one by one.
    void setRodAndConfig(const Ref<UserRod>& rod, int level, bool setRodDetailsState, bool setPerkRowState) const;

private:
    DESCRIBED;

    Handle<RodSelectableController> rodThumbnail;
    Handle<Label> instantCatchChance, rodBonus;
    std::vector<Handle<RodPerkRowController>> perkRows;
    /// Its states count from level 0. May be empty.
    Handle<SceneNodeStateManager> stateManager;
};

class AssignedRodsSlotController : public Component {
public:
    void setNotUsable() const { OnEmptyNotUsable(); }
    void setEmpty() const { OnEmptyUsable(); }
    void setFilled(const Ref<UserRod>& rod) const;

private:
    DESCRIBED;

    Handle<RodSelectableController> rodSelectable;
    Event<> OnEmptyUsable, OnEmptyNotUsable, OnFilled;
};

} // namespace tidelark
