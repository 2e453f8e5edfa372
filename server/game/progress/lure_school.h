// The lure school: a ladder of tasks, one active at a time, each of which unlocks a feature and pays a reward.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// Something the player has done that a task may count.
struct Deed {
    std::string_view action;
    std::int64_t amount = 1;
    std::string_view rarity;
    std::int64_t stars = 0;
};

/// The deeds are aspects of one event, which counts towards one task at most.
void recordDeeds(Player& player, std::initializer_list<Deed> deeds);

/// A tier that is still open unlocks it.
bool isLockedByLureSchool(const Player& player, std::string_view feature);

} // namespace tidelark::server
