// The player's adventures, as the client is told them, what the server keeps of each, and the shared record of an
// adventure group's bots.
#pragma once

#include "server/game/player.h"
#include "server/game/records/goal_progress.h"

namespace tidelark::server {

/// A group's part of an adventure entry.
template <JsonRef J>
class AdventureGroupEntry : public Record<J> {
public:
    explicit AdventureGroupEntry(J& json) : Record<J>(json) {}

    J& adventureGroupId() const { return this->at("adventureGroupId"); }
    /// From 1; 0 before the first rank.
    J& highestLeaderboardRankReached() const { return this->at("highestLeaderboardRankReached"); }
};

inline Json newAdventureGroupEntry(const Json& groupId) {
    return {{"adventureGroupId", groupId}, {"highestLeaderboardRankReached", 0}};
}

template <JsonRef J>
class AdventureEntry : public Record<J> {
public:
    explicit AdventureEntry(J& json) : Record<J>(json) {}

    /// Of GoalProgress, one for each goal in order.
    J& items() const { return this->at("items"); }
    J& points() const { return this->at("points"); }
    J& expirationTime() const { return this->at("expirationTime"); }
    /// The tiers whose rewards are claimed.
    J& claimedRewardIndexes() const { return this->at("claimedRewardIndexes"); }
    /// Only in an adventure of a group.
    AdventureGroupEntry<J> groupEntry() const { return AdventureGroupEntry(this->at("adventureGroupEntry")); }
};

/// A goal of an adventure, open.
inline Json newAdventureGoal() {
    return {{"progressAmount", 0}, {"rewardClaimed", false}, {"activeState", "Active"}};
}

/// An adventure just begun, with a goal of newAdventureGoal() for each of its goals.
inline Json newAdventureEntry(Json items, std::string_view startTime, std::string_view expirationTime,
                              std::string_view instanceId) {
    return {{"items", std::move(items)},
            {"points", 0},
            {"startTime", startTime},
            {"expirationTime", expirationTime},
            {"claimedRewardIndexes", Json::array()},
            {"instanceId", instanceId}};
}

/// The "adventures" member of the client's record.
template <JsonRef J>
class AdventureData : public Record<J> {
public:
    explicit AdventureData(J& json) : Record<J>(json) {}

    /// By adventure id, an AdventureEntry.
    J& activeAdventures() const { return this->at("activeAdventures"); }
    J& completedAdventures() const { return this->at("completedAdventures"); }
};

/// What the server keeps of an adventure of a group.
template <JsonRef J>
class AdventureNotes : public Record<J> {
public:
    explicit AdventureNotes(J& json) : Record<J>(json) {}

    /// Those last put on the board.
    J& points() const { return this->at("points"); }
    /// Whether the place's reward was granted.
    J& placed() const { return this->at("placed"); }
};

/// The shared record of a group: the start of its bots' clock, and by bot id the score last written.
template <JsonRef J>
class AdventureGroup : public Record<J> {
public:
    explicit AdventureGroup(J& json) : Record<J>(json) {}

    J& start() const { return this->at("start"); }
    J& scores() const { return this->at("scores"); }
};

inline Json newAdventureGroup(std::string_view start) {
    return {{"start", start}, {"scores", Json::object()}};
}

inline AdventureData<Json> adventureDataOf(Player& player) {
    return AdventureData(player.user["adventures"]);
}

/// Of the client's record.
inline AdventureData<const Json> adventureDataIn(const Json& user) {
    return AdventureData(user["adventures"]);
}

inline AdventureData<const Json> adventureDataOf(const Player& player) {
    return adventureDataIn(player.user);
}

/// By adventure id, an AdventureNotes.
inline Json& adventureNotesOf(Player& player) {
    return player.notes["adventures"];
}

} // namespace tidelark::server
