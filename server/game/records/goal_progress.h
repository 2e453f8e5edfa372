// The player's progress on one goal of a mission or an adventure, as the client is told it.
#pragma once

#include "server/game/records/record.h"

namespace tidelark::server {

template <JsonRef J>
class GoalProgress : public Record<J> {
public:
    explicit GoalProgress(J& json) : Record<J>(json) {}

    /// Null while open, then "Achieved".
    J& state() const { return this->at("state"); }
    J& progressAmount() const { return this->at("progressAmount"); }
    J& rewardClaimed() const { return this->at("rewardClaimed"); }

    bool isAchieved() const { return state() == "Achieved"; }
    void achieve(const Json& amount) const {
        state() = "Achieved";
        progressAmount() = amount;
    }
};

} // namespace tidelark::server
