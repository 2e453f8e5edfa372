// The implementation of PrizeWheelServiceApi, and its command.
#pragma once

#include "connection/commands/client_command.h"
#include "services/progression/prize_wheel/prize_wheel_service_api.h"
#include "services/progression/progression_service.h"

namespace tidelark {

// Its result is an alias for SpinResult, so `spin` can return the command's task without repacking
// the answer.
struct SpinCommand : ClientCommand {
    struct Params {
        int spins = 0;
        int cost = 0;
    };
    using Result = SpinResult;
};

class PrizeWheelService : public ProgressionService, public PrizeWheelServiceApi {
public:
    PrizeWheelService();

    Task<Ref<SpinResult>> spin(int amount, int cost) override;

private:
    void handleSidebandData(const SidebandData& sideband) override;

    // Registered without a source of initial events, so a late subscriber has to read the player
    // for the current state.
    EventHubChannel<PrizeWheelUpdatedEvent> _channel;
};

} // namespace tidelark
