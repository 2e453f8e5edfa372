// The tick that refreshes countdowns: one event a second of game time. It has nothing to do with the network.
#pragma once

#include "core/events/event_hub.h"

namespace tidelark {

struct PeriodicPingEvent : EventHubEvent {};

class PeriodicPing : public SceneObjectSingleton<PeriodicPing> {
public:
    void onCreate() override;

private:
    Routine tick();

    EventHubChannel<PeriodicPingEvent> pingChannel;
};

} // namespace tidelark
