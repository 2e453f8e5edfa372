// What each place of an adventure group wins: a row per rank, down to the last place that has both a player and a
// prize.
#pragma once

#include "screens/common/widgets/tournament_reward_row.h"
#include "services/progression/adventures/adventure_service_api.h"

namespace tidelark {

/// Each rank takes the first row of the table whose place covers it.
std::vector<Ref<TournamentRewardViewModel>> placementRewardRows(const AdventureGroupRewards& table,
                                                                std::size_t players);

} // namespace tidelark
