// Spinning the prize wheel.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/prize_wheel/prize_wheel.h"

namespace tidelark {

/// The new state is on the player. Nothing is replayed.
struct PrizeWheelUpdatedEvent : EventHubEvent {};

class PrizeWheelServiceApi {
public:
    virtual ~PrizeWheelServiceApi() = default;

    /// A cost of 0 uses a free spin. The grants that it names are still to be claimed.
    virtual Task<Ref<SpinResult>> spin(int amount, int cost) = 0;
};

} // namespace tidelark
