/*
 * Lists the fields with which each transport message is written and read. A message names its
 * base, so that all share the timestamp and the type key.
 */
#include "connection/transport/transport_messages.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(SessionStatus, CREATED, RESUMED, NOT_READY, NOT_FOUND);
DESCRIBE_ENUM(PayloadFormat, DEFAULT, BASE64_GZIP);

DESCRIBE(TransportLayerMessage) {
    POLYMORPHIC("type");
    FIELD(timestamp);
}

DESCRIBE(InitMessage, TransportLayerMessage) {
    FIELDS(sessionId, checkpoint, ackSequenceNumber);
}

DESCRIBE(ClientInitMessage, InitMessage) {}

DESCRIBE(ServerInitMessage, InitMessage) {
    FIELDS(sessionStatus, serverId);
}

DESCRIBE(StartMessage, TransportLayerMessage) {}

// Leaves out applicationMessage, which exists only in memory.
DESCRIBE(EncapsulatedMessage, TransportLayerMessage) {
    FIELDS(sequenceNumber, payload, format);
}

DESCRIBE(AckMessage, TransportLayerMessage) {
    FIELD(ackSequenceNumber);
}

// Leaves out systemClockTimestamp, which handlePong reads from the kept ping.
DESCRIBE(PingMessage, TransportLayerMessage) {
    FIELD(pingId);
}

DESCRIBE(PongMessage, TransportLayerMessage) {
    FIELDS(pingId, pingReceivedTime);
}

} // namespace tidelark
