// The server inside the client's process, behind the platform's own network interfaces. The same requests and JSON
// texts travel as over sockets, but only inside pump() and by the given clock, so a run can be replayed exactly.
// It answers to any host name.
#pragma once

#include "platform/net/web_socket.h"
#include "server/server.h"

namespace tidelark::server {

class InProcessServer {
public:
    /// Without a data folder in the options it makes a temporary one.
    InProcessServer(ServerOptions options, const Clock& clock);
    ~InProcessServer();

    /// The clients must not outlive this object.
    std::unique_ptr<HttpClient> makeHttpClient();
    /// Its frames go to `wireLog` when one is given, else to the server's own.
    std::unique_ptr<WebSocketClient> makeWebSocketClient(Path wireLog = {});

    /// Throws while the server is killed.
    Server& server();
    Server* operator->() { return &server(); }
    /// Null when no connection can be made.
    Server* reachableServer();
    const Clock& clock() const { return _clock; }

    /// The server's scheduled work that is due, unless it is killed. It goes on while the network is down.
    void runDueTasks() {
        if (_server) _server->runDueTasks();
    }

    /// Loses everything but the data folder, as a crash would.
    void kill();
    void restart();

    /// Appends a line for each WebSocket frame, as the server receives or sends it: {"time", "socket", "from": "client"
    /// or "server", "message"}. Sockets are numbered from 1 in the order they are opened.
    void logWireTo(Path file);
    int numberASocket() { return ++_socketsOpened; }
    void recordFrame(int socket, std::string_view from, std::string_view frame, const Path& wireLog = {});

    /// How long a message is under way, in each direction.
    double latencySeconds = 0;
    /// Where the server sees every request come from: one machine's, as for games on one computer or behind one
    /// address.
    std::string sourceAddress = "127.0.0.1";

private:
    std::optional<TemporaryFolder> _temporaryFolder;
    ServerOptions _options;
    const Clock& _clock;
    std::optional<Server> _server;
    Path _wireLog;
    int _socketsOpened = 0;
};

/// What the server sees of a request for `url`.
HttpCall callFor(std::string_view url, HttpHeaders headers);

} // namespace tidelark::server
