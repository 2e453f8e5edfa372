// What each rank of a tournament wins, as the reward modal lists it.
#pragma once

#include "screens/common/widgets/tournament_reward_row.h"

namespace tidelark {

struct TournamentConfig;

struct TournamentRewardTable {
    /// Ranks 1 to the smaller of the places and the last band's rank, each with the first band that reaches it.
    static std::vector<Ref<TournamentRewardViewModel>> rowsFor(const TournamentConfig& config);
    /// Not awaited.
    static void open(const TournamentConfig& config);
};

} // namespace tidelark
