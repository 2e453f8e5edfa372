// The reward won in a finished tournament, as its TournamentRewardGrant carries it.
#pragma once

#include <cstdint>
#include <string>

namespace tidelark {

struct TournamentRewardDefn {
    std::int64_t id = 0;
    std::string tournamentId;
    std::string imageURL;
    int place = 0;
    bool hasRewardsToClaim = false;
};

} // namespace tidelark
