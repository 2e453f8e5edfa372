/*
 * Recounts the upgradeable lures of one location and sends the result to the template as events.
 * The count is made on creation, when lures or locations change, and when another location is
 * assigned.
 */
#include "screens/common/widgets/lure_upgrades_growler_widget.h"

#include "engine/describe/describe.h"
#include "screens/common/game_ui_utils.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(LureUpgradesGrowlerWidget, Component) {
    FIELDS(onGrowlerActive, onGrowlerQty, assignedLocationId);
    NEEDS(fishService);
}

void LureUpgradesGrowlerWidget::onCreate() {
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &LureUpgradesGrowlerWidget::refresh);
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, &LureUpgradesGrowlerWidget::refresh);
    refresh();
}

void LureUpgradesGrowlerWidget::assignLocationId(std::string locationId) {
    assignedLocationId = std::move(locationId);
    refresh();
}

void LureUpgradesGrowlerWidget::refresh() const {
    const auto user = loggedInUser();
    // With no assigned location the selected one is read afresh at each count, so the marker
    // follows the player.
    const int count = GameUIUtils::getLureUpgradesAvailableForLocation(
        *fishService, user, assignedLocationId.empty() ? user->inventory->selectedLocationId : assignedLocationId);
    onGrowlerActive(count > 0);
    // At zero only the inactive event goes out, and no number.
    if (count > 0) onGrowlerQty(std::to_string(count));
}

} // namespace tidelark
