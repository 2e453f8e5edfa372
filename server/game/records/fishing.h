// The player's fishing, as the client is told it: the casts under way, the day's catches and the instant catches.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// How many fish the player has caught today.
template <JsonRef J>
class DailyCatchLimit : public Record<J> {
public:
    explicit DailyCatchLimit(J& json) : Record<J>(json) {}

    J& totalCaught() const { return this->at("totalCaught"); }
    /// When the day ends.
    J& expireTime() const { return this->at("expireTime"); }
};

/// The "fish" member of the client's record.
template <JsonRef J>
class FishingRecord : public Record<J> {
public:
    explicit FishingRecord(J& json) : Record<J>(json) {}

    /// What the cast under way drew, until it is kept or lost.
    J& castResults() const { return this->at("castResults"); }
    DailyCatchLimit<J> dailyCatchLimit() const { return DailyCatchLimit(this->at("dailyCatchLimit")); }
    /// How many instant catches the player holds.
    J& instantCatches() const { return this->at("instantCatch")["amount"]; }
};

inline FishingRecord<Json> fishingOf(Player& player) {
    return FishingRecord(player.user["fish"]);
}

inline FishingRecord<const Json> fishingOf(const Player& player) {
    return FishingRecord(player.user["fish"]);
}

} // namespace tidelark::server
