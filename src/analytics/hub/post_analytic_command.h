// The server accepts events as commands too, though this client only sends it log lines.
#pragma once

#include "connection/commands/client_command.h"
#include "engine/json/json.h"

namespace tidelark {

struct PostAnalyticCommand : NonTransactionCommand {
    struct Params {
        std::string eventName;
        Json parameters;
    };
};

} // namespace tidelark
