// The player's season pass, as the client is told it, and what the server keeps of what the client was told.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

template <JsonRef J>
class SeasonStage : public Record<J> {
public:
    explicit SeasonStage(J& json) : Record<J>(json) {}

    /// Its number, from 0.
    J& stage() const { return this->at("stage"); }
    J& unlocked() const { return this->at("unlocked"); }
    J& collected(bool standard) const {
        return this->at(standard ? "collectedStandardReward" : "collectedPremiumReward");
    }
};

inline Json newSeasonStage(std::int64_t number) {
    return {
        {"unlocked", false}, {"collectedStandardReward", false}, {"collectedPremiumReward", false}, {"stage", number}};
}

/// One season of the player's.
template <JsonRef J>
class SeasonEntry : public Record<J> {
public:
    explicit SeasonEntry(J& json) : Record<J>(json) {}

    J& seasonId() const { return this->at("seasonId"); }
    /// Of SeasonStage, in order.
    J& stages() const { return this->at("stages"); }
    J& boughtSeasonPass() const { return this->at("boughtSeasonPass"); }
};

/// With a newSeasonStage() for each stage.
inline Json newSeasonEntry(std::string_view seasonId, Json stages) {
    return {{"seasonId", seasonId}, {"stages", std::move(stages)}, {"boughtSeasonPass", false}};
}

/// The "rewardSeason" member of the client's record.
template <JsonRef J>
class SeasonRecord : public Record<J> {
public:
    explicit SeasonRecord(J& json) : Record<J>(json) {}

    /// Null before the first upkeep.
    J& activeEntry() const { return this->at("activeEntry"); }
    SeasonEntry<J> active() const { return SeasonEntry(activeEntry()); }
    /// The last few seasons', oldest first.
    J& completedEntries() const { return this->at("completedEntries"); }
    /// Those not yet spent on a stage.
    J& points() const { return this->at("points"); }
};

/// What the client was last told of seasons and missions, in which session and by which address.
template <JsonRef J>
class SeasonTold : public Record<J> {
public:
    explicit SeasonTold(J& json) : Record<J>(json) {}

    /// The session that was told.
    J& session() const { return this->at("session"); }
    J& season() const { return this->at("season"); }
    J& missions() const { return this->at("missions"); }
    J& origin() const { return this->at("origin"); }
};

/// `season` and `missions` are keys of what the client was told of each.
inline Json newSeasonTold(const Json& session, std::string_view season, std::string_view missions,
                          std::string_view origin) {
    return {{"session", session}, {"season", season}, {"missions", missions}, {"origin", origin}};
}

inline SeasonRecord<Json> seasonRecordOf(Player& player) {
    return SeasonRecord(player.user["rewardSeason"]);
}

/// Of the client's record.
inline SeasonRecord<const Json> seasonRecordIn(const Json& user) {
    return SeasonRecord(user["rewardSeason"]);
}

inline SeasonRecord<const Json> seasonRecordOf(const Player& player) {
    return seasonRecordIn(player.user);
}

/// Kept whole, as the key that a later telling is compared with.
inline Json& seasonToldOf(Player& player) {
    return player.notes["seasonTold"];
}

} // namespace tidelark::server
