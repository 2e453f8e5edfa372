// The messages that the session transport itself writes and reads: one JSON object to a WebSocket frame.
#pragma once

#include "connection/transport/application_message.h"
#include "engine/json/json.h"
#include "engine/time/instant.h"

namespace tidelark {

struct TransportLayerMessage : Object {
    /// The sender's clock when the message was queued.
    Instant timestamp;
};

struct InitMessage : TransportLayerMessage {
    std::optional<std::string> sessionId;
    /// Opaque: the client hands back what the server gave it.
    std::optional<int> checkpoint;
    /// The last envelope that the sender holds of the other side.
    std::optional<int> ackSequenceNumber;
};

struct ClientInitMessage : InitMessage {};

enum class SessionStatus { CREATED, RESUMED, NOT_READY, NOT_FOUND };

struct ServerInitMessage : InitMessage {
    SessionStatus sessionStatus = SessionStatus::CREATED;
    std::string serverId;
};

struct StartMessage : TransportLayerMessage {};

enum class PayloadFormat { DEFAULT, BASE64_GZIP };

/// The envelope of one application message.
struct EncapsulatedMessage : TransportLayerMessage {
    int sequenceNumber = 0;
    /// Null in a received envelope, whose payload is taken apart into `applicationMessage`.
    Json payload;
    PayloadFormat format = PayloadFormat::DEFAULT;
    /// The payload of a received envelope, once read. Not on the wire.
    Ref<ApplicationMessage> applicationMessage;
};

/// Acknowledges every envelope up to and including this number.
struct AckMessage : TransportLayerMessage {
    int ackSequenceNumber = 0;
};

struct PingMessage : TransportLayerMessage {
    int pingId = 0;
    /// The uncorrected device clock when the ping was made. Not on the wire.
    Instant systemClockTimestamp;
};

struct PongMessage : TransportLayerMessage {
    int pingId = 0;
    Instant pingReceivedTime;
};

} // namespace tidelark
