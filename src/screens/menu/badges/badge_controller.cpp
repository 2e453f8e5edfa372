/*
 * Raises two events for a count: a flag that is true only above zero, and the rounded number as
 * text, sent even at zero.
 */
#include "screens/menu/badges/badge_controller.h"

#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(BadgeController, Component) {
    FIELDS(onHasBadges, onHasBadgesQTY);
    METHOD(UpdateBadges);
}

void BadgeController::UpdateBadges(int qty) const {
    onHasBadges(qty > 0);
    onHasBadgesQTY(NumberExtensions::toBigRounded(qty, "N0"));
}

} // namespace tidelark
