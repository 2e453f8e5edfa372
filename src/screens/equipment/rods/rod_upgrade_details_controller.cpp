/*
 * Shows a rod at a given level, and a trade-in slot in one of its three states. The card takes its
 * texts and locks from the level it is handed, which may be above the rod's own, as in the preview
 * of the next upgrade. Two flags choose who is told about the locks: the card's state manager, the
 * rows, both or neither.
 */
#include "screens/equipment/rods/rod_upgrade_details_controller.h"

#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/widgets/rod_selectable_controller.h"
#include "screens/equipment/rods/rod_perk_row_controller.h"
#include "screens/equipment/rods/rod_rows.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "ui_toolkit/states/scene_node_state_manager.h"

namespace tidelark {

DESCRIBE(RodUpgradeDetailsController, Component) {
    FIELDS(rodThumbnail, instantCatchChance, rodBonus, perkRows, stateManager);
}
DESCRIBE(AssignedRodsSlotController, Component) {
    FIELDS(rodSelectable, OnEmptyUsable, OnEmptyNotUsable, OnFilled);
}

void RodUpgradeDetailsController::setRodAndConfig(const Ref<UserRod>& rod, int level, bool setRodDetailsState,
                                                  bool setPerkRowState) const {
    rodThumbnail->setRod(rod, level);
    instantCatchChance->setText(percentText(level - 1));
    // The table is indexed by the level itself, so it needs an entry for each level that is shown.
    rodBonus->setText(percentText(cachedGameData()->rodLevelReelBonuses.at(level), "F1"));
    if (stateManager && setRodDetailsState) stateManager->GoToState(level);

    for (int slot = 0; slot < std::ssize(perkRows); ++slot) {
        // The lock follows `level`, not rod->level. For a level 2 rod shown at level 3, slot 2 is
        // filled as open: ofSlot marks that model as locked, but the row's setData does not read
        // the mark.
        const bool locked = slot >= level;
        if (locked) perkRows[slot]->setLockedText(slot + 1);
        else perkRows[slot]->setData(*RodPerksScrollViewModel::ofSlot(*rod, slot));
        if (setPerkRowState) perkRows[slot]->emitStateEvent(locked);
    }
}

void AssignedRodsSlotController::setFilled(const Ref<UserRod>& rod) const {
    rodSelectable->setRod(rod, rod->level);
    OnFilled();
}

} // namespace tidelark
