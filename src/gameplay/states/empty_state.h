// Does nothing and never ends. The game waits in it while a screen outside the fishing loop has taken over.
#pragma once

#include "gameplay/states/game_state.h"

namespace tidelark {

class EmptyState : public GameState {};

} // namespace tidelark
