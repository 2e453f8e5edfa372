/*
 * Describes the catalogue's fish and locations, derives a fish's order from its id after a read,
 * and looks up display texts under keys built from the ids.
 */
#include "services/player/gamedata/fish.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"

#include <charconv>

namespace tidelark {

DESCRIBE(Fish) {
    FIELDS(id, locationId, asset, stamina, rarity, weightRange);
    AFTER_READ(deriveOrderId);
}

DESCRIBE(PointsCoinsRange) {
    FIELDS(pointsRange, coinsRange);
}

DESCRIBE(FishingLocation) {
    FIELDS(id, asset, locationLevel, unlockLevel, pointsCoinsRanges, lureUpgradeCostMultiplier, isDebug);
}

void Fish::deriveOrderId() {
    const auto underscore = id.rfind('_');
    // Without an underscore the whole id is taken as the number.
    const char* const tail = id.data() + (underscore == id.npos ? 0 : underscore + 1);
    const char* const end = id.data() + id.size();
    // The number must reach the end of the id: "bass_12" gives 12, but "bass_12b" stops early and
    // gives 0.
    if (std::from_chars(tail, end, orderId).ptr != end) orderId = 0;
}

std::string Fish::localizedName() const {
    return translate("fish.name." + id);
}

std::string Fish::localizedDescription() const {
    return translate("fish.desc." + id);
}

std::string FishingLocation::localizedName() const {
    return translate(locTag());
}

} // namespace tidelark
