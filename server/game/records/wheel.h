// The player's prize wheel, as the client is told it.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// The "prizeWheel" member of the client's record.
template <JsonRef J>
class PrizeWheel : public Record<J> {
public:
    explicit PrizeWheel(J& json) : Record<J>(json) {}

    J& freeSpins() const { return this->at("freeSpins"); }
    /// The rewards of the slots are this and the slot's number.
    J& spinRewardPrefix() const { return this->at("spinRewardPrefix"); }
    /// Towards the special prize.
    J& specialRewardSpins() const { return this->at("specialRewardSpins"); }
    J& specialRewardId() const { return this->at("specialRewardId"); }
    /// When the wheel closes.
    J& endTime() const { return this->at("endTime"); }
};

inline PrizeWheel<Json> prizeWheelOf(Player& player) {
    return PrizeWheel(player.user["prizeWheel"]);
}

/// Of the client's record.
inline PrizeWheel<const Json> prizeWheelIn(const Json& user) {
    return PrizeWheel(user["prizeWheel"]);
}

} // namespace tidelark::server
