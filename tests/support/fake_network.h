// A network that a test scripts. As with the real clients, callbacks run only inside pump().
#pragma once

#include "platform/net/http_client.h"
#include "platform/net/web_socket.h"

#include <deque>
#include <map>

namespace tidelark {

class FakeHttpClient final : public HttpClient {
public:
    /// Queues the answer to a request whose address ends in `urlSuffix`. A suffix's answers are given in order, and
    /// the last one repeats. A request without an answer waits for one.
    void answer(const std::string& urlSuffix, HttpResponse response);
    void answer(const std::string& urlSuffix, int status, std::string body = {});
    void fail(const std::string& urlSuffix, HttpOutcome outcome = HttpOutcome::Error);

    HttpRequestId send(HttpRequest request, HttpCallbacks callbacks) override;
    void abort(HttpRequestId request) override;
    void abortAll() override;
    void pump() override;

    /// Every request sent so far.
    std::vector<HttpRequest> requests;

private:
    struct Transfer {
        HttpCallbacks callbacks;
        bool aborted = false;
    };
    struct Script {
        std::deque<HttpResponse> answers;
        std::optional<HttpResponse> last;
    };

    std::optional<HttpResponse> takeAnswer(std::string_view url);
    static void stream(const Transfer& transfer, HttpResponse& response);

    std::map<std::string, Script> _scripts;
    std::map<HttpRequestId, std::shared_ptr<Transfer>> _transfers;
};

/// The server's end of a socket that the code under test opened.
class FakeSocketPeer {
public:
    void accept();
    void send(std::string text);
    void close(int code = WebSocket::NORMAL_CLOSURE, std::string reason = {});
    void fail(std::string reason = "Connection reset");

    WebSocketRequest request;
    /// What the client sent.
    std::vector<std::string> received;
    bool closedByClient = false;

private:
    friend class FakeWebSocketClient;

    void end();

    WebSocketCallbacks _callbacks;
    std::deque<std::function<void()>> _events;
    bool _open = false;
    bool _ended = false;
};

class FakeWebSocketClient final : public WebSocketClient {
public:
    std::unique_ptr<WebSocket> open(WebSocketRequest request, WebSocketCallbacks callbacks) override;
    void pump() override;

    /// One for every socket opened so far.
    std::deque<FakeSocketPeer> peers;

private:
    class Socket;
};

} // namespace tidelark
