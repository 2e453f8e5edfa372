/*
 * Registers a probe that gives the current game state's text as its single value, or no value
 * while there is none.
 */
#include "gameplay/states/game_state_manager.h"
#include "tools/drive/probe.h"

namespace tidelark {
namespace {

const Probe state("state", [] {
    const auto current = GameStateManager::currentGameState();
    return current ? Probe::Values{current->ToString()} : Probe::Values();
});

} // namespace
} // namespace tidelark
