/*
 * Drives a server inside the process through its socket-level interface, with frames handed
 * straight to a connection. A guest is logged in once over a short-lived connection, and what
 * survives of that is the caller and what the store keeps. Later connections do the handshake
 * afresh, and the session it yields is written into the stored player as the active one. Input
 * lines then go in as frames, with the clock moved and due tasks run between them.
 */
#include "tests/fuzz/server_harness.h"

#include "server/game/player.h"
#include "server/shared/scheduler.h"

#include <cstdlib>

namespace tidelark::server::fuzz {
namespace {

constexpr std::string_view HANDSHAKE = R"({"sessionId":null,"type":"ClientInitMessage"})";
constexpr std::string_view START = R"({"type":"StartMessage"})";

} // namespace

Json envelope(int sequenceNumber, Json payload) {
    return {{"sequenceNumber", sequenceNumber}, {"payload", std::move(payload)}, {"type", "EncapsulatedMessage"}};
}

Caller logIn(World& world, Sessions& sessions, std::string_view token) {
    const auto upgrade = callFor("ws://server/ws-api/", {{"network-id", "ANONYMOUS_DEVICE"},
                                                         {"network-user-id", std::string(token)},
                                                         {"authorization", std::string(token)}});
    // The upgrade call carries the token both as user id and as authorization, and `value()`
    // throws if no guest was admitted, so a failed admission can't go on to the login.
    auto caller = admitGuest(world, upgrade).value();
    QuietPeer peer;
    Connection connection(world, sessions, peer, caller);
    connection.receive(HANDSHAKE);
    connection.receive(START);
    connection.receive(envelope(0, {{"id", "login"},
                                    {"command", {{"params", {}}, {"type", "UserLoginCommand"}}},
                                    {"type", "ClientCommandRequest"}})
                           .dump());
    // Without this check a refused login would go unnoticed, and the inputs that follow would be
    // played against a player with no active session.
    if (Player(world, caller.userId).user["activeSessionId"].isNull()) std::abort();
    return caller;
}

void resumeSession(World& world, Connection& connection, const QuietPeer& peer, const std::string& userId) {
    connection.receive(HANDSHAKE);
    Player player(world, userId);
    // Needs a peer that had heard nothing before this handshake: `first` keeps the earliest frame,
    // so on a used peer it would give an older answer's session id. The id must be saved before
    // the start message goes out on the new session.
    player.user["activeSessionId"] = Json::parse(peer.first)["sessionId"];
    player.save();
    connection.receive(START);
}

void feedLines(World& world, Connection& connection, const QuietPeer& peer, RewindableClock& clock,
               std::string_view input, double secondsPerLine, const PayloadOf& payloadOf) {
    int nextNumber = 0;
    for (std::string_view rest = input; !rest.empty() && !peer.ended;) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The `min` covers a last line with no newline. For "a\n!b" the first step removes 2
        // characters; then `line` is "!b", its size plus one is 3, and just the 2 that are left
        // are removed.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (line.starts_with('!')) {
            connection.receive(line.substr(1));
        } else {
            std::optional<Json> payload;
            try {
                payload = payloadOf(line);
            } catch (const std::exception&) {
                // A line that throws uses up no sequence number and no time, so the numbers of the
                // envelopes sent stay without gaps. The `try` covers `payloadOf` alone: an
                // exception from the server itself still gets out.
                continue;
            }
            // An empty payload sends nothing, yet unlike a throw it goes on to the clock and the
            // due tasks below.
            if (payload) connection.receive(envelope(nextNumber++, std::move(*payload)).dump());
        }
        clock.advance(secondsPerLine);
        runDueTasks(world);
    }
}

} // namespace tidelark::server::fuzz
