// Runs one command as one transaction: its effect is on disk before the response exists, and a failure leaves no trace.
#pragma once

#include "server/commands/caller.h"
#include "server/support/json.h"

namespace tidelark::server {

struct World;

struct CommandOutcome {
    /// "result" and "sideband", or "exception".
    Json response;
    Json::Array pushes;
};

CommandOutcome runCommand(World& world, Caller& caller, const Json& command);

} // namespace tidelark::server
