// The player's duel record against each friend.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"

#include <cstdint>

namespace tidelark {

struct FriendChallengeStats {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t ties = 0;
    std::int64_t coinsWon = 0;
};

struct FriendChallengeUserData {
    using Stats = FriendChallengeStats;

    /// By the friend's user id.
    OrderedMap<std::string, Ref<Stats>> stats;
};

} // namespace tidelark
