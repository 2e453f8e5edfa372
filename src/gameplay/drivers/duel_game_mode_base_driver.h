// Runs a duel: a timed match against another player or a bot.
#pragma once

#include "core/events/event_bus.h"
#include "engine/time/instant.h"
#include "gameplay/drivers/fishing_game_mode_base_driver.h"

namespace tidelark {

/// Published once a second during a duel's catch phase.
struct GameTimeTick : Quillon::EventBase {
    /// Zero or less once the phase has ended.
    Duration TimeRemaining;
};

class DuelGameModeBaseDriver : public FishingGameModeBaseDriver {
public:
    /// The fish whose lure the player is using.
    std::string currentSelectedLureId;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override { notBuilt("duels"); }
};

} // namespace tidelark
