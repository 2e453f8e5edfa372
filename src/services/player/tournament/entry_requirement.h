// The conditions for entering a tournament. The server evaluates them; the client only shows them.
#pragma once

#include "engine/time/instant.h"

#include <vector>

namespace tidelark {

struct EntryRequirement {
    virtual ~EntryRequirement() = default;
};

struct UserListRule : EntryRequirement {};
struct RealMoneyPurchaseRule : EntryRequirement {};
struct PromoCodeRule : EntryRequirement {};
struct UserLevelRangeRule : EntryRequirement {};

struct VantorPassRule : EntryRequirement {
    std::vector<std::string> rewardSeasonIds;
};

struct TournamentFinishesRule : EntryRequirement {
    int quantity = 0;
    int maxFinalRank = 0;
    Instant startTime;
    Instant endTime;
    std::vector<std::string> tournamentIds;
};

struct VantorCupFinishesRule : EntryRequirement {
    int quantity = 0;
    int maxFinalRank = 0;
    std::vector<std::string> vantorCupIds;
};

} // namespace tidelark
