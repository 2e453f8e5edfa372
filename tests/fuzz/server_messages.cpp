// What a hostile client sends the server, logged in as a player with everything to spend. After the handshake and the
// login, each line of the input is one frame: a line that begins with '!' goes as it stands, any other is the payload
// of the next numbered envelope.
#include "platform/clock.h"
#include "server/fronts/in_process_server.h"
#include "server/game/prepared_player.h"

namespace tidelark::server {
namespace {

struct Client {
    std::unique_ptr<WebSocketClient> sockets;
    std::unique_ptr<WebSocket> socket;
    bool ended = false;
    int nextNumber = 0;

    void pump() {
        for (int round = 0; round < 20; ++round) sockets->pump();
    }
    void envelope(Json payload) {
        socket->send(
            Json{{"sequenceNumber", nextNumber++}, {"payload", std::move(payload)}, {"type", "EncapsulatedMessage"}}
                .dump());
    }
};

void play(std::string_view input) {
    static const Json collector = loadPreparedPlayer(TIDELARK_PLAYERS_FOLDER "/collector.json");
    ManualClock clock;
    InProcessServer host({.preparedPlayer = collector}, clock);
    const std::string token = "token";
    Client client{host.makeWebSocketClient()};
    client.socket = client.sockets->open(
        {.url = "ws://server/ws-api/",
         .headers = {{"network-id", "ANONYMOUS_DEVICE"}, {"network-user-id", token}, {"authorization", token}}},
        {.onOpen = [&] { client.socket->send(R"({"sessionId":null,"type":"ClientInitMessage"})"); },
         .onMessage = [](std::string) {},
         .onClose = [&](int, std::string) { client.ended = true; },
         .onError = [&](std::string) { client.ended = true; }});
    client.pump();
    client.socket->send(R"({"type":"StartMessage"})");
    client.envelope({{"id", "login"},
                     {"command", {{"params", {}}, {"type", "UserLoginCommand"}}},
                     {"type", "ClientCommandRequest"}});
    client.pump();
    for (std::string_view rest = input; !rest.empty() && !client.ended;) {
        const std::string line(rest.substr(0, rest.find('\n')));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (line.starts_with('!')) {
            client.socket->send(line.substr(1));
        } else {
            try {
                client.envelope(Json::parse(line));
            } catch (const std::exception&) {
                continue;
            }
        }
        client.pump();
        clock.advance(0.5);
    }
}

} // namespace
} // namespace tidelark::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tidelark::server::play({reinterpret_cast<const char*>(data), size});
    return 0;
}
