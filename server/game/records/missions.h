// The player's missions, as the client is told them: a group of goals for each running period, and the progress on
// each goal.
#pragma once

#include "server/game/player.h"
#include "server/game/records/goal_progress.h"

namespace tidelark::server {

template <JsonRef J>
class MissionProgress : public GoalProgress<J> {
public:
    explicit MissionProgress(J& json) : GoalProgress<J>(json) {}

    J& usePremiumRewards() const { return this->at("usePremiumRewards"); }
};

inline Json newMissionProgress() {
    return {{"progressAmount", 0}, {"rewardClaimed", false}, {"usePremiumRewards", false}};
}

template <JsonRef J>
class MissionGroup : public Record<J> {
public:
    explicit MissionGroup(J& json) : Record<J>(json) {}

    J& usePremiumRewards() const { return this->at("usePremiumRewards"); }
    /// Of MissionProgress, one for each goal in order.
    J& items() const { return this->at("items"); }
};

/// With a newMissionProgress() for each goal.
inline Json newMissionGroup(Json items) {
    return {{"usePremiumRewards", false}, {"items", std::move(items)}};
}

/// The "achievements" member of the client's record.
template <JsonRef J>
class MissionRecord : public Record<J> {
public:
    explicit MissionRecord(J& json) : Record<J>(json) {}

    /// By period id, a MissionGroup.
    J& activeAchievements() const { return this->at("activeAchievements"); }
    J& completedAchievements() const { return this->at("completedAchievements"); }
};

inline MissionRecord<Json> missionRecordOf(Player& player) {
    return MissionRecord(player.user["achievements"]);
}

/// Of the client's record.
inline MissionRecord<const Json> missionRecordIn(const Json& user) {
    return MissionRecord(user["achievements"]);
}

} // namespace tidelark::server
