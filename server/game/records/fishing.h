// The player's fishing, as the client is told it: the casts under way, the day's catches and the instant catches; and
// what the server keeps of the fish on the line.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

#include <optional>

namespace tidelark::server {

/// One fish drawn for a cast, as the client is told it.
template <JsonRef J>
class CastResult : public Record<J> {
public:
    explicit CastResult(J& json) : Record<J>(json) {}

    J& fishId() const { return this->at("fishId"); }
    J& weight() const { return this->at("weight"); }
    J& points() const { return this->at("points"); }
    J& coinsEarned() const { return this->at("coinsEarned"); }
    J& starRating() const { return this->at("starRating"); }
    /// How long, in seconds, the game fights the fish at the least.
    J& reelTime() const { return this->at("reelTime"); }
    J& rodLevel() const { return this->at("rodLevel"); }
};

/// `sonarPointRange` is a newSonarRange() or null, `rodPerksApplied` the perks that worked.
inline Json newCastResult(const Json& fishId, double weight, std::int64_t points, std::int64_t coinsEarned,
                          std::int64_t starRating, double reelTime, Json sonarPointRange, const Json& rodLevel,
                          const Json& boosts, const Json& rodPerksApplied) {
    return {{"fishId", fishId},
            {"weight", weight},
            {"points", points},
            {"coinsEarned", coinsEarned},
            {"starRating", starRating},
            {"reelTime", reelTime},
            {"sonarPointRange", std::move(sonarPointRange)},
            {"rodLevel", rodLevel},
            {"boosts", boosts},
            {"rodPerksApplied", rodPerksApplied}};
}

/// The points that the sonar tells of a fish before it bites.
inline Json newSonarRange(std::int64_t min, std::int64_t max) {
    return {{"min", min}, {"max", max}};
}

/// What a cast answers: the first of its results.
template <JsonRef J>
class CastAnswer : public Record<J> {
public:
    explicit CastAnswer(J& json) : Record<J>(json) {}

    J& castResult() const { return this->at("castResult"); }
};

/// How many fish the player has caught today.
template <JsonRef J>
class DailyCatchLimit : public Record<J> {
public:
    explicit DailyCatchLimit(J& json) : Record<J>(json) {}

    J& totalCaught() const { return this->at("totalCaught"); }
    /// When the day ends.
    J& expireTime() const { return this->at("expireTime"); }
};

inline Json newDailyCatchLimit(std::string_view expireTime) {
    return {{"totalCaught", 0}, {"expireTime", expireTime}};
}

/// The "fish" member of the client's record.
template <JsonRef J>
class FishingRecord : public Record<J> {
public:
    explicit FishingRecord(J& json) : Record<J>(json) {}

    /// Of CastResult: what the cast under way drew, until it is kept or lost.
    J& castResults() const { return this->at("castResults"); }
    /// The boosts that the last cast used.
    J& lastCastBoosts() const { return this->at("lastCastBoosts"); }
    void dropCastResults() const { this->json().erase("castResults"); }
    DailyCatchLimit<J> dailyCatchLimit() const { return DailyCatchLimit(this->at("dailyCatchLimit")); }
    J& instantCatch() const { return this->at("instantCatch"); }
    /// How many instant catches the player holds.
    J& instantCatches() const { return instantCatch()["amount"]; }
};

/// The bite that a test has arranged for the next cast, in place of chance.
template <JsonRef J>
class ArrangedBite : public Record<J> {
public:
    explicit ArrangedBite(J& json) : Record<J>(json) {}

    J& fishId() const { return this->at("fishId"); }
    /// Missing for a size drawn as any other.
    J& stars() const { return this->at("stars"); }
    bool hasStars() const { return this->json().has("stars"); }
};

/// Without stars, the size is drawn as any other.
inline Json newArrangedBite(std::string_view fishId, std::optional<int> stars) {
    return {{"fishId", fishId}, {"stars", stars ? Json(*stars) : Json()}};
}

/// What the server keeps of the fish on the line.
template <JsonRef J>
class LineNotes : public Record<J> {
public:
    explicit LineNotes(J& json) : Record<J>(json) {}

    /// True from the bite until the fish is kept or lost.
    J& fishOnLine() const { return this->at("fishOnLine"); }
    J& hookedAt() const { return this->at("hookedAt"); }
    /// An ArrangedBite, or null.
    J& nextBite() const { return this->at("nextBite"); }
    /// The fish is off the line.
    void clear() const {
        this->json().erase("fishOnLine");
        this->json().erase("hookedAt");
    }
};

inline LineNotes<Json> lineNotesOf(Player& player) {
    return LineNotes(player.notes);
}

/// What goes out with the sideband of a cast even when it is the same again.
inline Json& announcedCastResultsOf(Player& player) {
    return player.announcements["castResults"];
}

/// The sideband's form of them.
inline Json newAnnouncedCastResults(const Json& results) {
    return {{"value", results}};
}

inline Json& announcedCastBoostsOf(Player& player) {
    return player.announcements["lastCastBoosts"];
}

/// Of the client's record.
inline FishingRecord<const Json> fishingIn(const Json& user) {
    return FishingRecord(user["fish"]);
}

inline FishingRecord<Json> fishingOf(Player& player) {
    return FishingRecord(player.user["fish"]);
}

inline FishingRecord<const Json> fishingOf(const Player& player) {
    return fishingIn(player.user);
}

} // namespace tidelark::server
