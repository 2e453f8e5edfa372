// What the connection service publishes on the event hub.
#pragma once

#include "connection/request_exception.h"
#include "core/events/event_hub.h"

namespace tidelark {

/// A new subscriber is told the present state first.
struct ConnectionStatusEvent : EventHubEvent {
    explicit ConnectionStatusEvent(bool connected) : connected(connected) {}

    bool connected;
};

/// The session failed for good, the server refused a command, or maintenance locks the player out.
struct ServiceExceptionEvent : EventHubEvent {
    explicit ServiceExceptionEvent(Error error) : error(std::move(error)) {}

    const RequestException& exception() const { return *error.as<RequestException>(); }

    /// Always a RequestException, possibly a UserSuspendedException.
    Error error;
};

} // namespace tidelark
