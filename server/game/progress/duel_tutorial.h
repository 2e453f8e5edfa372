// The tutorial's duel flavour: a first catch, a gift, a lure upgrade, a duel against the tutorial bot and a second
// upgrade. The server reaches most of its stages itself and tells the client through the sideband.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// Chosen at login, for a player who asks for it or on a server that gives it to new players.
bool inDuelTutorial(const Player& player);
bool hasStage(const Player& player, std::string_view stage);
/// Once only: a stage that arrives again would set the client's tutorial back to it.
void reachStage(Player& player, std::string_view stage);
/// The first and the second upgrade each close a step of the duel tutorial.
void noteTutorialLureUpgrade(Player& player, std::string_view fishId);

} // namespace tidelark::server
