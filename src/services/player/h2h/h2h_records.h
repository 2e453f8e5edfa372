// The player's duel statistics, and the static configuration of duels.
#pragma once

#include "engine/object/object.h"

namespace tidelark {

struct H2HUserData {
    struct ActiveMatchData {
        /// The token of the duel's MatchTicket.
        std::string matchToken;
    };

    /// Empty while the player is in no duel.
    Ref<ActiveMatchData> activeMatch;
    int wins = 0;
    int losses = 0;
    int trophies = 0;
    int maxTrophies = 0;
};

struct H2HMatchConfig {
    struct Trophies {
        int win = 0;
        int loss = 0;
    };

    int veteranThreshold = 0;
};

struct H2HDebugOptions {
    bool forceFollowBot = false;
    bool genericLureSupport = false;
};

} // namespace tidelark
