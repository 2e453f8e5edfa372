// What the server decided that a cast hooks, and the player's state between casts.
#pragma once

#include "engine/object/containers.h"
#include "engine/time/instant.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/value_types.h"

#include <optional>

namespace tidelark {

/// Says for what a cast is made. Solo fishing has none.
struct CastContext {
    virtual ~CastContext() = default;

    /// The fish id of the lure in use.
    std::string lureId;
};

struct H2HCastContext : CastContext {
    std::string matchId;
};

struct CastResult {
    std::string fishId;
    float weight = 0;
    /// Before the reel bonus.
    int points = 0;
    int coinsEarned = 0;
    int starRating = 0;
    float reelTime = 0;
    /// Only where the sonar boost reveals it.
    std::optional<ValueRange<int>> sonarPointRange;
    int rodLevel = 0;
    OrderedSet<BoostType> boosts;
    OrderedSet<RodPerkType> rodPerksApplied;
};

struct DailyCatchLimit {
    int totalCaught = 0;
    std::optional<Instant> expireTime;
};

struct InstantCatchData {
    int amount = 0;
};

struct FishUserData {
    /// Absent while no cast is open.
    std::optional<std::vector<Ref<CastResult>>> castResults;
    Ref<DailyCatchLimit> dailyCatchLimit;
    Ref<InstantCatchData> instantCatch;
    OrderedSet<BoostType> lastCastBoosts;
};

} // namespace tidelark
