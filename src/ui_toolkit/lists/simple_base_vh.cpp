/*
 * Finds the optional action components on a row's root, shows a model's equipped and hidden state
 * through them, and lets the content fitter work only during a measurement. CollectViews has to
 * run first, since the other methods use the handles it fills.
 */
#include "ui_toolkit/lists/simple_base_vh.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "ui_toolkit/lists/rows/row_actions.h"

namespace tidelark {

void SimpleBaseVH::CollectViews() {
    ListRow::CollectViews();
    belGeneralExpandableItemAction = root->getComponent<BelGeneralExpandableItemAction>();
    belGeneralGoToItemAction = root->getComponent<BelGeneralGoToItemAction>();
    belGeneralEquipItemAction = root->getComponent<BelGeneralEquipItemAction>();
    belGeneralSelectionAction = root->getComponent<BelGeneralSelectionAction>();
    canvasGroup = root->getComponent<CanvasGroup>();
    CSF = root->getComponent<ContentFitter>();
    if (CSF) CSF->disable();
}

void SimpleBaseVH::MarkForRebuild() {
    ListRow::MarkForRebuild();
    if (CSF) CSF->enable();
}

void SimpleBaseVH::UnmarkForRebuild() {
    // Reverses the order of MarkForRebuild, so the fitter is off before the base class ends its
    // part.
    if (CSF) CSF->disable();
    ListRow::UnmarkForRebuild();
}

void SimpleBaseVH::UpdateViews(const Ref<SimpleBaseModel>& model) {
    if (belGeneralEquipItemAction) {
        const BelGeneralEquipEvents& events = belGeneralEquipItemAction->belGeneralEquipEvents;
        // Reading the flag also clears it: a newly equipped model raises OnEquip at this binding
        // and OnEquipped at the next. On a row without an equip action the flag stays set.
        if (std::exchange(model->isNewlyEquippedOrUnEquipped, false))
            (model->isEquipped ? events.OnEquip : events.OnUnequip)();
        else (model->isEquipped ? events.OnEquipped : events.OnUnequipped)();
    }
    // Written in both cases, or a holder that last showed a hidden model would stay transparent.
    if (canvasGroup) canvasGroup->alpha = model->hide ? 0 : 1;
}

} // namespace tidelark
