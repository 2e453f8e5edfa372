// The player's reward bags: those waiting in slots, the bronze bag and the medals bag.
#pragma once

#include "engine/object/object.h"
#include "engine/time/instant.h"
#include "engine/time/period.h"
#include "services/player/gamedata/fishing_enums.h"

#include <optional>
#include <vector>

namespace tidelark {

enum class MysteryBoxType { MEDALS_BAG, SLOT, BRONZE_BAG, LEAGUE_COMPLETE, TOURNAMENT_COMPLETE, ACHIEVEMENT_COMPLETE };

struct MysteryBoxEntry {
    std::string id;
    Instant openTime;
    bool locked = false;
    int slotIndex = 0;
    BagType bagType{};
    int numInstances = 0;
    bool lures = false;
    Period durationToOpen;
    int speedupStartingCost = 0;

    bool isLures() const { return lures; }
    bool canBeOpened() const;
    bool canBeSpeedUp() const;
};

struct MysteryBoxUserData {
    /// In slot order.
    std::vector<Ref<MysteryBoxEntry>> entries;
    Ref<MysteryBoxEntry> bronzeBag;
    int medals = 0;
    std::optional<Instant> medalsBagEligibleTime;
    bool medalsLocked = false;
    /// Divides the medals that the bag needs, unless it is about zero.
    float seasonPassMedalsPerkMultToUse = 0;

    bool isInCooldown() const;
    bool isInLockedCooldown() const { return medalsLocked && isInCooldown(); }
    /// Empty for an empty slot.
    Ref<MysteryBoxEntry> entryInSlot(int slotIndex) const;
    void sortEntries();
};

} // namespace tidelark
