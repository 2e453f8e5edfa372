/*
 * Publishes an event before each wait of one second, without end.
 */
#include "core/events/periodic_ping.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(PeriodicPing, Component) {}

void PeriodicPing::onCreate() {
    SceneObjectSingleton::onCreate();
    // Must come before tick(), since publishing on an unregistered channel throws.
    pingChannel = eventHub().registerPublisher<PeriodicPingEvent>(this);
    tick();
}

Routine PeriodicPing::tick() {
    while (true) {
        pingChannel.publishEvent().done();
        co_await delay(1);
    }
}

} // namespace tidelark
