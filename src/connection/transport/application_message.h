// What travels inside the session's envelopes: command traffic, server errors and the messages of the topics.
// A described subclass is known on the wire by its class name.
#pragma once

#include "engine/object/object.h"

#include <optional>

namespace tidelark {

struct ServiceException;

struct ApplicationMessage : Object {
    /// Set afresh each time the message is sent.
    std::string id;
    /// Absent for command traffic and server errors.
    std::optional<std::string> topic;

    virtual std::string toString() const;
};

struct CoreMessage : ApplicationMessage {};

struct ServerErrorMessage : CoreMessage {
    Ref<ServiceException> exception;
};

} // namespace tidelark
