// The events of a duel, in the order in which they happen, and the fish records that they carry.
#pragma once

#include "engine/object/containers.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/match/match_event.h"
#include "services/player/match/match_info.h"

namespace tidelark {

struct CastResult;

/// One fish, as a duel scores it.
struct FishRecord {
    Ref<CastResult> castResult;
    int catchIndex = 0;
    int totalPoints = 0;
};
/// By fish id.
using FishRecords = OrderedMap<std::string, Ref<FishRecord>>;

struct H2HMatchLeaderboardEntry : MatchLeaderboardEntry {
    int score = 0;
    FishRecords topFishRecords;
};

/// Every map named "player..." is keyed by user id.
struct H2HMatchEvent : MatchEvent {};

struct H2HMatchStartedEvent : H2HMatchEvent {};

struct H2HSelectFishStartedEvent : H2HMatchEvent {
    Instant expireTime;
    OrderedMap<std::string, std::vector<std::string>> playerFishOptions;
    /// The choices made so far.
    OrderedMap<std::string, std::string> playerFishSelections;
};

struct H2HSelectFishCompleteEvent : H2HMatchEvent {
    OrderedMap<std::string, std::string> playerFishSelections;
    /// One for each player.
    std::vector<std::string> targetFishIds;
};

struct H2HCatchFishStartedEvent : H2HMatchEvent {
    /// The duel's clock counts down to this.
    Instant expireTime;
    /// What each player already holds, in a duel that is resumed.
    OrderedMap<std::string, FishRecords> playerFishRecords;
};

struct H2HPlayerEvent : H2HMatchEvent {
    std::string userId;
};

struct H2HPlayerCastEvent : H2HPlayerEvent {
    std::string lureId;
    OrderedSet<BoostType> boosts;
    OrderedSet<std::string> castIds;
};

struct H2HPlayerKeptFishEvent : H2HPlayerEvent {
    Ref<FishRecord> fishRecord;
};

struct H2HCatchFishCompleteEvent : H2HMatchEvent {};

struct H2HMatchCompleteEvent : H2HMatchEvent {
    /// When the duel has a loser, the winner's line is first.
    std::vector<Ref<H2HMatchLeaderboardEntry>> results;
    FinalMatchStatus finalStatus = FinalMatchStatus::COMPLETE;
};

} // namespace tidelark
