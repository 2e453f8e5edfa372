// A server command is one request with one response. Its class only names it and its two records:
//
//     struct SetLureCommand : ClientCommand {
//         struct Params { std::string fishId; };
//         struct Result { Ref<UserLure> lure; };
//     };
//     const auto result = co_await runCommand<SetLureCommand>({.fishId = id});
//
// The class name is its name on the wire. Params and Result are described like any record, unless they have no
// members. Leave Params out to send none, and Result to get a Promise<>. See docs/connection.md.
#pragma once

#include "engine/json/json.h"

namespace tidelark {

/// In place of the parameters or the result of a command that has none.
struct Empty {};

/// A command that changes the player's state. Only one of these is in flight at a time.
struct ClientCommand {
    using Params = Empty;
    using Result = Empty;

    static constexpr bool isUserTransaction = true;
    /// A refusal rejects the caller's promise, for a caller that tells the player why, instead of taking the game
    /// back to its start.
    static constexpr bool callerHandlesRefusal = false;
    /// A persistent command is kept on the device until it is answered, and sent again by the next run.
    static bool isPersistent(const auto& params) { return false; }
};

/// A read, a subscription or a log line: it neither waits for a user transaction nor holds one up.
struct NonTransactionCommand : ClientCommand {
    static constexpr bool isUserTransaction = false;
};

/// A command with its parameters, as it is queued, stored and sent.
struct SerializableClientCommand {
    /// Null for none.
    Json parameters;
    std::string type;
    // No flag goes on the wire.
    bool isUserTransaction = true;
    bool isPersistent = false;
    bool callerHandlesRefusal = false;
};

} // namespace tidelark
