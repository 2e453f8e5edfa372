/*
 * Ties the row models of the rods screen to the view holders that show them, and builds the perk
 * row of a slot. A model names its holder through GetNewModelViewHolder, and the holder's bind
 * hands the model on to its controller. The lure grid controller gets the shared Ref, while the
 * other two get a plain reference to fill themselves from.
 */
#include "screens/equipment/rods/rod_rows.h"

#include "screens/equipment/rods/lure_grid_row_controller.h"
#include "screens/equipment/rods/rod_perk_row_controller.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

class RodPerksScrollViewHolder : public ControllerVH<RodPerksScrollViewModel, RodPerkRowController> {
    void bind(const Ref<RodPerksScrollViewModel>& model) override { controller->setData(*model); }
};

class AssignLureGridViewHolder : public ControllerVH<AssignLureGridViewModel, LureGridRowController> {
    void bind(const Ref<AssignLureGridViewModel>& model) override { controller->setData(model); }
};

class AssignedLuresViewHolder : public ControllerVH<AssignedLuresViewModel, AssignedLureThumbnailController> {
    void bind(const Ref<AssignedLuresViewModel>& model) override { controller->setData(*model); }
};

} // namespace

Ref<RodPerksScrollViewModel> RodPerksScrollViewModel::ofSlot(const UserRod& rod, int slot) {
    // Slots are locked from index rod.level on. At level 2, slots 0 and 1 are open, and slot 2 is
    // locked with 3 as the level that opens it.
    const auto model = makeRef<RodPerksScrollViewModel>(slot >= rod.level);
    model->perkType = rod.perksPerSlot.at(slot);
    // A perk without a stored value keeps the amount 0.
    if (const auto value = rod.perkValues.find(model->perkType); value != rod.perkValues.end())
        model->amount = value->second;
    model->level = slot + 1;
    model->rarity = rod.rarity;
    model->fishId = rod.weightPerkFishId;
    return model;
}

SimpleBaseModel::ViewHolderFactory RodPerksScrollViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<RodPerksScrollViewHolder>;
}

SimpleBaseModel::ViewHolderFactory AssignLureGridViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<AssignLureGridViewHolder>;
}

SimpleBaseModel::ViewHolderFactory AssignedLuresViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<AssignedLuresViewHolder>;
}

} // namespace tidelark
