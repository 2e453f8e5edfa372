// The session's own ping: it notices a server that has stopped answering, and measures that server's clock.
#pragma once

#include "connection/transport/transport_messages.h"
#include "core/events/event_bus.h"

namespace tidelark {

struct ServerTimeOffsetUpdatedEvent : Quillon::EventBase {
    ServerTimeOffsetUpdatedEvent(Duration serverTimeOffset, Duration roundTripLatency)
        : serverTimeOffset(serverTimeOffset), roundTripLatency(roundTripLatency) {}

    /// The server's clock minus the device's.
    Duration serverTimeOffset;
    Duration roundTripLatency;
};

/// Pings from the first sendPing() until it is destroyed or a ping goes unanswered. There is one for each established
/// socket.
class PingLoop : public Object {
public:
    static constexpr float pingInterval = 15;
    static constexpr float pingTimeout = 15;

    /// `write` gives the ping its id and sends it.
    PingLoop(Action<Ref<PingMessage>> write, Action<> onTimeout)
        : _write(std::move(write)), _onTimeout(std::move(onTimeout)) {}

    void sendPing();
    void handlePong(const PongMessage& pong);

private:
    Action<Ref<PingMessage>> _write;
    Action<> _onTimeout;
    Ref<PingMessage> _pendingPingMessage;
};

void publishServerTimeOffset(Duration serverTimeOffset, Duration roundTripLatency);

} // namespace tidelark
