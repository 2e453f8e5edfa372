/*
 * Gives the command messages their wire form. A command travels as "params" and "type", and the
 * response's code as "OOSCode", unlike their member names.
 */
#include "connection/commands/command_messages.h"

#include "connection/service_exception.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SerializableClientCommand) {
    FIELD_AS(parameters, "params");
    FIELD(type);
}

DESCRIBE(ClientCommandRequest, ApplicationMessage) {
    FIELD(command);
}

DESCRIBE(ClientCommandResponse, ApplicationMessage) {
    FIELD(commandMessageId);
    FIELD_AS(oosCode, "OOSCode");
    FIELDS(result, exception, sideband);
}

} // namespace tidelark
