// The server on a real port, served by two threads of its own: the server's, and its sockets'. The one port speaks both
// plain HTTP and TLS, so that an address keeps working when a client turns its "http" into "https".
#pragma once

#include "server/server.h"

namespace tidelark::server {

struct ListenAddress {
    std::string host = "127.0.0.1";
    /// Zero takes any free port.
    int port = 0;
};

class SocketServer {
public:
    /// Listens by the time it returns. Without a data folder in the options it makes a temporary one.
    explicit SocketServer(ServerOptions options, const ListenAddress& address = {});
    /// Drops every connection, as a crash would.
    ~SocketServer();

    int port() const;
    std::string plainUrl() const;
    std::string secureUrl() const;
    /// The file that a client must trust to use secureUrl().
    const Path& certificateFile() const;

    /// Runs `action` on the server's thread and waits for it.
    void with(const std::function<void(Server&)>& action);

private:
    struct State;
    std::unique_ptr<State> _state;
};

struct SocketAnswer {
    std::string text;
    /// After the text the connection stays open, silent, until the client lets it go.
    bool stalls = false;
};

/// What answers `reply` on a socket. A file that cannot be read cuts the answer after its head, and the connection
/// closes there even where a stall was asked for, so that the client sees a failed download, as through the in-process
/// front.
SocketAnswer httpAnswer(HttpReply reply);

} // namespace tidelark::server
