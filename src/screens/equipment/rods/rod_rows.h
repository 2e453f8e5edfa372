// The list rows of the rods screen.
#pragma once

#include "screens/common/widgets/rod_selectable_controller.h"
#include "services/player/fishing/inventory.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class RodPerksScrollViewModel : public SimpleBaseModel {
public:
    explicit RodPerksScrollViewModel(bool isLocked)
        : SimpleBaseModel(isLocked ? "ui_rods_perkLockedRow" : "ui_rods_perkRow"), isLocked(isLocked) {}
    /// The perk in one slot of `rod`, counted from 0.
    static Ref<RodPerksScrollViewModel> ofSlot(const UserRod& rod, int slot);
    ViewHolderFactory GetNewModelViewHolder() const override;

    RodPerkType perkType{};
    float amount = 0;
    bool isLocked;
    /// The rod level that opens the slot.
    int level = 0;
    RarityType rarity{};
    std::string fishId;
};

class AssignLureGridViewModel : public SimpleBaseModel {
public:
    AssignLureGridViewModel() : SimpleBaseModel("ui_rods_lureGridRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    std::vector<Ref<Fish>> rowOfFish;
    Ref<UserRod> userRod;
    /// Whether the lure of each fish is on the rod, as the player has it so far.
    OrderedMap<std::string, bool> fishSelection;
};

class AssignedLuresViewModel : public SimpleBaseModel {
public:
    AssignedLuresViewModel() : SimpleBaseModel("ui_global_lure_thumbnail") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    std::string lureId;
};

} // namespace tidelark
