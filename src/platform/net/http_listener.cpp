/*
 * Answers loopback connections one after another on a single thread. The constructor already binds
 * and listens, so the port is known and clients can queue before serve() starts the thread.
 * Destroying the state wakes that thread, waits for it and then closes the socket.
 */
#include "platform/net/http_listener.h"

#include "platform/errors.h"
#include "platform/log.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <thread>

namespace tidelark {
namespace {

HttpListener::Request readRequest(int connection) {
    constexpr size_t longestHead = 16 * 1024;
    constexpr timeval patience{.tv_sec = 2};
    // Limits each recv, not the whole request.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string head;
    std::array<char, 1024> buffer{};
    // Stops at the blank line that ends the head, at 16 KiB, or when the peer closes or stalls.
    // Whatever arrived is still parsed, so nothing at all gives an empty method and target.
    while (head.find("\r\n\r\n") == head.npos && head.size() < longestHead) {
        const auto count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) break;
        head.append(buffer.data(), count);
    }
    HttpListener::Request request;
    // "GET /a?b HTTP/1.1" gives "GET" and "/a?b".
    std::istringstream(head) >> request.method >> request.target;
    return request;
}

void answer(int connection, const HttpListener::Responder& responder) {
    std::string body;
    try {
        body = responder(readRequest(connection));
    } catch (const std::exception& error) {
        logDebug("The responder failed: {}", error.what());
    }
    const auto response =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    // Without MSG_NOSIGNAL, a client that has hung up would raise SIGPIPE, which by default ends
    // the process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace

struct HttpListener::State {
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    std::thread thread;

    ~State() {
        shutdown(socket, SHUT_RDWR); // Ends the accept that the thread waits in.
        // Joined before the close, or the descriptor's number could be reused while the thread
        // still accepts on it.
        if (thread.joinable()) thread.join();
        close(socket);
    }
};

HttpListener::HttpListener(int port) : _state(std::make_unique<State>()) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_state->socket, generic, size) != 0 || listen(_state->socket, SOMAXCONN) != 0 ||
        getsockname(_state->socket, generic, &size) != 0)
        throw IoError(fmt::format("Cannot listen on port {}", port));
    // getsockname has overwritten the address, so a requested port of zero is now the real one.
    _state->port = ntohs(address.sin_port);
}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return _state->port;
}

void HttpListener::serve(Responder responder) {
    if (_state->thread.joinable()) throw InvalidOperation("The listener is already serving");
    _state->thread = std::thread([socket = _state->socket, responder = std::move(responder)] {
        for (int connection = 0; (connection = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(connection))
            answer(connection, responder);
    });
}

} // namespace tidelark
