/*
 * Describes the reward bags for serialization, and answers timing questions by comparing stored
 * instants with the current time. Entries are sorted by slot after each read.
 */
#include "services/player/records/mystery_box_user_data.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "platform/stable_sort.h"

namespace tidelark {

DESCRIBE_ENUM(MysteryBoxType, MEDALS_BAG, SLOT, BRONZE_BAG, LEAGUE_COMPLETE, TOURNAMENT_COMPLETE, ACHIEVEMENT_COMPLETE);

DESCRIBE(MysteryBoxEntry) {
    FIELDS(id, openTime, locked, slotIndex, bagType, numInstances);
    // The member is named lures, with "isLures" as an alias.
    FIELD_WITH_ALIAS(lures, "isLures");
    FIELDS(durationToOpen, speedupStartingCost);
}

DESCRIBE(MysteryBoxUserData) {
    FIELDS(entries, bronzeBag, medals, medalsBagEligibleTime, medalsLocked, seasonPassMedalsPerkMultToUse);
    AFTER_READ(sortEntries);
}

// Strictly later than openTime, so the opening instant itself does not count.
bool MysteryBoxEntry::canBeOpened() const {
    return !locked && TimeUtil::now() > openTime;
}

bool MysteryBoxEntry::canBeSpeedUp() const {
    return TimeUtil::now() < openTime;
}

bool MysteryBoxUserData::isInCooldown() const {
    // No eligible time means no cooldown.
    return medalsBagEligibleTime && *medalsBagEligibleTime > TimeUtil::now();
}

Ref<MysteryBoxEntry> MysteryBoxUserData::entryInSlot(int slotIndex) const {
    for (const auto& entry : entries)
        if (entry->slotIndex == slotIndex) return entry;
    return {};
}

void MysteryBoxUserData::sortEntries() {
    // A stable sort keeps entries that share a slot in their earlier order, so entryInSlot returns
    // the first of them.
    stableSort(entries, {}, [](const auto& entry) { return entry->slotIndex; });
}

} // namespace tidelark
