/*
 * Sends spins to the server and puts the wheel record from a sideband on the player.
 */
#include "services/progression/prize_wheel/prize_wheel_service.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"
#include "services/player/sideband_data.h"
#include "services/player/user.h"

namespace tidelark {

DESCRIBE(SpinCommand::Params) {
    FIELDS(spins, cost);
}

PrizeWheelService::PrizeWheelService() : _channel(eventHub().registerPublisher<PrizeWheelUpdatedEvent>(this)) {}

Task<Ref<SpinResult>> PrizeWheelService::spin(int amount, int cost) {
    return connectionService->runCommand<SpinCommand>({.spins = amount, .cost = cost});
}

void PrizeWheelService::handleSidebandData(const SidebandData& sideband) {
    if (!sideband.prizeWheelUserData) return;
    // Stored before the event goes out, because the event carries no data and its subscribers have
    // to read the player.
    user()->prizeWheelUserData = sideband.prizeWheelUserData;
    _channel.publishEvent().done();
}

} // namespace tidelark
