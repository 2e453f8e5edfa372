// A command's way over the session: the request and the response that names its id.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/request_exception.h"
#include "connection/transport/application_message.h"

namespace tidelark {

struct GameServerProxyMessage : ApplicationMessage {};

struct ClientCommandRequest : GameServerProxyMessage {
    SerializableClientCommand command;

    std::string toString() const override { return ApplicationMessage::toString() + ": " + command.type; }
};

struct ClientCommandResponse : GameServerProxyMessage {
    std::string commandMessageId;
    OOSCode oosCode = OOSCode::NONE;
    /// Null when the command failed.
    Json result;
    Ref<ServiceException> exception;
    RawJson sideband;
};

} // namespace tidelark
