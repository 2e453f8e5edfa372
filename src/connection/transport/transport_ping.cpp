/*
 * Keeps one ping outstanding at a time: an answer schedules the next one and publishes the clock
 * offset, while silence ends the loop through the timeout action.
 */
#include "connection/transport/transport_ping.h"

#include "core/time/time_util.h"
#include "engine/async/waits.h"

namespace tidelark {

void publishServerTimeOffset(Duration serverTimeOffset, Duration roundTripLatency) {
    eventBus().Publish(ServerTimeOffsetUpdatedEvent(serverTimeOffset, roundTripLatency));
}

void PingLoop::sendPing() {
    const auto ping = _pendingPingMessage = makeRef<PingMessage>();
    ping->systemClockTimestamp = TimeUtil::systemNow();
    _write(ping);
    realDelay(pingTimeout)
        .then(this,
              [this, ping] {
                  // A pong at 1 second clears the pending ping, so this timer finds null at 15 and
                  // does nothing; the next ping leaves at 16.
                  if (_pendingPingMessage != ping) return;
                  _pendingPingMessage = nullptr;
                  _onTimeout();
              })
        .done();
}

void PingLoop::handlePong(const PongMessage& pong) {
    if (!_pendingPingMessage || _pendingPingMessage->pingId != pong.pingId) return;
    const Instant sent = std::exchange(_pendingPingMessage, nullptr)->systemClockTimestamp;
    const Instant answered = TimeUtil::systemNow();
    realDelay(pingInterval).then(this, &PingLoop::sendPing).done();

    // The way out and the way back are taken to be equally long, so their times cancel in the sum.
    const Duration twiceTheOffset = (pong.pingReceivedTime - sent) + (pong.timestamp - answered);
    // In milliseconds, sent 100, received 1060, pong stamped 1070 and answered 130 give 960 + 940
    // = 1900, so the offset is 950 and the latency 30 - 10 = 20.
    const std::int64_t offsetMilliseconds = twiceTheOffset.ticks / ticksPerMillisecond / 2;
    publishServerTimeOffset(Duration::fromTicks(offsetMilliseconds * ticksPerMillisecond),
                            (answered - sent) - (pong.timestamp - pong.pingReceivedTime));
}

} // namespace tidelark
