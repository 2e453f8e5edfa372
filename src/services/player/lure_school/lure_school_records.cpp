/*
 * Describes the lure school's records for reading and writing by field name, and looks up the
 * texts of a tier. The text keys are built from the tier's data: name and description from its
 * first unlock, the mission from its metadata.
 */
#include "services/player/lure_school/lure_school_records.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "engine/object/containers.h"

#include <cctype>

namespace tidelark {

// These names also end up in text keys through textKeySuffix, so renaming an enumerator changes
// which translations are looked up.
DESCRIBE_ENUM(LureSchoolUnlock, Casting, Adventures, PrizeWheel, Rods, Tournaments, Seasons, StoreLocationBoxes,
              HeadToHead, LuckBoost, SpeedBoost);

DESCRIBE(LureSchoolItem::Metadata) {
    FIELDS(detailsLink, locTitle, locBody);
}

DESCRIBE(LureSchoolItem) {
    FIELDS(id, group, gameActionConfigItem, unlocks, rewardId, metadata);
}

DESCRIBE(LureSchoolUserData) {
    FIELDS(itemProgress, skippedItemIds, completedItemIds, activeItemId, enabled, group);
}

DESCRIBE(LureSchoolRewardDefn) {
    FIELDS(id, itemId);
    // The data calls this field by a C++ keyword, which no member can be named.
    FIELD_AS(virtualCoins, "virtual");
    FIELDS(cueBagType, cueTier);
}

// A tier that starts with PrizeWheel gives "prizewheel". The tier must have at least one unlock,
// as at(0) throws on an empty list.
static std::string textKeySuffix(const LureSchoolItem& item) {
    std::string name = enumName(item.unlocks.at(0));
    for (char& letter : name) letter = char(std::tolower(letter));
    return name;
}

std::string LureSchoolItem::getLocalizedName() const {
    return translate("lureSchool.unlocked.tier.title." + textKeySuffix(*this));
}

std::string LureSchoolItem::getLocalizedDescription() const {
    return translate("lureSchool.unlocked.tier.desc." + textKeySuffix(*this));
}

// Needs metadata to be set. Unlike the other two keys, locBody is appended with its case
// unchanged.
std::string LureSchoolItem::getlocalizedMission() const {
    return translate("lureSchool.unlocked.tier.mission." + metadata->locBody);
}

bool LureSchoolUserData::isCompletedOrSkipped(const std::string& itemId) const {
    return contains(completedItemIds, itemId) || contains(skippedItemIds, itemId);
}

} // namespace tidelark
