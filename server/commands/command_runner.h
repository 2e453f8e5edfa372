// Runs one command as one transaction: its effect is on disk before the response exists, and a failure leaves no trace.
#pragma once

#include "server/commands/caller.h"
#include "server/commands/effects.h"
#include "server/support/json.h"

#include <memory>

namespace tidelark::server {

struct World;

struct CommandOutcome {
    /// "result" and "sideband", or "exception".
    Json response;
    Json::Array pushes;
    /// For other players, and for the caller's other sessions. Sent after the response and its pushes.
    std::shared_ptr<Effects> effects;
};

CommandOutcome runCommand(World& world, Caller& caller, const Json& command);

/// Runs a command as another player, a bot say, inside the caller's transaction: the same rules, no session. Its
/// pushes for its own session are dropped. Refuses as the command would.
Json runAs(Effects& effects, std::string_view userId, std::string_view type, const Json& params);

} // namespace tidelark::server
