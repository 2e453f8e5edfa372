// Missions: daily, weekly and season groups of goals, drawn afresh for each period, counted from what the player does,
// and paid in coins or cash and season points once claimed.
#pragma once

#include "server/game/progress/lure_school.h"

namespace tidelark::server {

/// Replaces each group whose period is over with that of the running one.
void runMissionUpkeep(Player& player);
/// Each deed counts towards every open goal that it matches.
void recordMissionDeeds(Player& player, std::initializer_list<Deed> deeds);

Json achievementTopicMessage(const Player& player);
std::string missionKey(const Player& player);

} // namespace tidelark::server
