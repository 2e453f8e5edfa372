// Faults that a test sets over the wire, for a server in a process of its own. A server accepts them only when started
// with its debug commands.
#include "server/commands/command.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

/// Holds each of the socket server's turns open between its frames and its commit, from this turn on; 0 ends it.
Json holdTurns(Call& call) {
    const auto milliseconds = call.params["milliseconds"].integer();
    // Pings are answered on the sockets' thread, so no socket gives up on a held server; but a client's command waits
    // this for every turn queued ahead of its frame, and the bound keeps that to seconds.
    require(milliseconds >= 0 && milliseconds <= 5'000, "A turn is held from 0 to 5,000 ms");
    call.world.faults.turnHold = std::chrono::milliseconds(milliseconds);
    return Json::object();
}

const Command commands[] = {
    {"DebugHoldTurnsCommand", holdTurns, Access::Debug},
};

} // namespace
} // namespace tidelark::server
