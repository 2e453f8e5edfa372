/*
 * Registers the row actions' events and settings with the engine's description macros, and turns a
 * click on the expand button into a request. The click raises only
 * onAttemptingToStartExpandCollapse; the row does not open or close until expandCollapseEvent is
 * raised separately. The equip, go-to and selection actions add no behaviour of their own and just
 * hold events for others to raise.
 */
#include "ui_toolkit/lists/rows/row_actions.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/button.h"

namespace tidelark {

DESCRIBE(BelGeneralEquipEvents) {
    FIELDS(OnEquipped, OnEquip, OnUnequipped, OnUnequip);
}
DESCRIBE(BelGeneralEquipItemAction, Component) {
    FIELD(belGeneralEquipEvents);
}

DESCRIBE(BelGeneralExpandableEvents) {
    FIELDS(onStartExpanded, onStartCollapsed, onStartExpand, onCompleteExpand, onStartCollapse, onCompleteCollapse);
}
DESCRIBE(BelGeneralExpandableItemAction, Component) {
    FIELDS(expandCollapseButton, expandContent, expandDuration, scrollToAfterExpand, belGeneralExpandableEvents);
}

DESCRIBE(BelGeneralGoToEvents) {
    FIELDS(onGoToSelectedStart, onGoToSelectedEnd, onClickWhileSelected);
}
DESCRIBE(BelGeneralGoToItemAction, Component) {
    FIELDS(goToButton, belGeneralGoToEvents);
}

DESCRIBE(BelGeneralSelectionEvents) {
    FIELDS(onSelected, onDeselected);
}
DESCRIBE(BelGeneralSelectionAction, Component) {
    FIELD(belGeneralSelectionEvents);
}

void BelGeneralExpandableItemAction::onStart() {
    // The button is optional, and a row without one makes no request of its own.
    if (expandCollapseButton) expandCollapseButton->onClick.connect(this, &BelGeneralExpandableItemAction::handleClick);
}

} // namespace tidelark
