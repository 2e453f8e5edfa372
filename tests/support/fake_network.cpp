/*
 * Plays the network's part for HTTP and web sockets. Requests and socket events are only queued
 * when they are made; `pump` later matches requests with scripted answers and runs the queued
 * events. Callbacks may send, abort, open or close in turn, so the code copies or detaches what it
 * is using before it calls them.
 */
#include "tests/support/fake_network.h"

namespace tidelark {

void FakeHttpClient::answer(const std::string& urlSuffix, HttpResponse response) {
    _scripts[urlSuffix].answers.push_back(std::move(response));
}

void FakeHttpClient::answer(const std::string& urlSuffix, int status, std::string body) {
    answer(urlSuffix, {.status = status, .body = std::move(body)});
}

void FakeHttpClient::fail(const std::string& urlSuffix, HttpOutcome outcome) {
    answer(urlSuffix, {.outcome = outcome, .error = "Scripted failure"});
}

HttpRequestId FakeHttpClient::send(HttpRequest request, HttpCallbacks callbacks) {
    requests.push_back(std::move(request));
    // The id is the count after adding, so ids start at 1 and request `id` is found at
    // `requests[id - 1]`.
    _transfers[requests.size()] = std::make_shared<Transfer>(std::move(callbacks));
    return requests.size();
}

void FakeHttpClient::abort(HttpRequestId request) {
    // Only marks the transfer. Its completion, with the outcome `Aborted`, follows in the next
    // `pump`.
    if (_transfers.contains(request)) _transfers[request]->aborted = true;
}

void FakeHttpClient::abortAll() {
    for (const auto& [id, transfer] : _transfers) transfer->aborted = true;
}

std::optional<HttpResponse> FakeHttpClient::takeAnswer(std::string_view url) {
    // The first matching suffix in alphabetical order decides, not the longest: with `id` and
    // `user/id` scripted, an address ending in `user/id` gets the answer for `id`.
    for (auto& [suffix, script] : _scripts) {
        if (!url.ends_with(suffix)) continue;
        if (!script.answers.empty()) {
            script.last = std::move(script.answers.front());
            script.answers.pop_front();
        }
        return script.last;
    }
    return std::nullopt;
}

void FakeHttpClient::stream(const Transfer& transfer, HttpResponse& response) {
    const auto& [onComplete, onProgress, onFragment] = transfer.callbacks;
    const std::string_view body = response.body;
    const auto announced = response.headers.get("Content-Length");
    // A scripted `Content-Length` wins over the real size, so a test can announce a length that
    // the body does not have.
    const std::int64_t length = announced ? std::stoll(*announced) : std::ssize(body);
    if (onProgress) onProgress(0, length);
    for (std::size_t sent = 0; sent < body.size() && !transfer.aborted;) {
        const auto fragment = body.substr(sent, HttpCallbacks::MAX_FRAGMENT_SIZE);
        sent += fragment.size();
        if (onProgress) onProgress(std::int64_t(sent), length);
        // The progress callback may just have aborted the transfer.
        if (onFragment && !transfer.aborted) onFragment(fragment);
    }
    // A receiver of fragments has had the body already, so it completes with an empty one.
    if (onFragment) response.body.clear();
}

void FakeHttpClient::pump() {
    // Iterates over a copy, because callbacks may add transfers. Those wait for the next `pump`.
    for (const auto& [id, transfer] : std::map(_transfers)) {
        if (!_transfers.contains(id)) continue;
        // An aborted transfer completes without using up a scripted answer.
        auto response = transfer->aborted ? HttpResponse() : takeAnswer(requests[id - 1].url);
        if (!response) continue;
        if (response->status / 100 == 2) stream(*transfer, *response);
        if (transfer->aborted) response->outcome = HttpOutcome::Aborted;
        // Removed before the callback runs, so aborting the request from there finds nothing.
        _transfers.erase(id);
        if (transfer->callbacks.onComplete) transfer->callbacks.onComplete(*response);
    }
}

void FakeSocketPeer::accept() {
    _events.push_back([this] {
        _open = true;
        if (const auto onOpen = _callbacks.onOpen) onOpen();
    });
}

void FakeSocketPeer::send(std::string text) {
    _events.push_back([this, text] {
        if (const auto onMessage = _callbacks.onMessage) onMessage(text);
    });
}

void FakeSocketPeer::close(int code, std::string reason) {
    _events.push_back([this, code, reason] {
        // Copied first, since `end` clears the callbacks. The receiver then finds the socket
        // already closed.
        const auto onClose = _callbacks.onClose;
        end();
        if (onClose) onClose(code, reason);
    });
}

void FakeSocketPeer::fail(std::string reason) {
    _events.push_back([this, reason] {
        const auto onError = _callbacks.onError;
        end();
        if (onError) onError(reason);
    });
}

void FakeSocketPeer::end() {
    _open = false;
    _ended = true;
    _callbacks = {};
}

class FakeWebSocketClient::Socket final : public WebSocket {
public:
    explicit Socket(FakeSocketPeer& peer) : _peer(peer) {}
    ~Socket() override {
        // Records that the client closed, then `end` drops the callbacks, so a destroyed socket
        // hears nothing more, not even its own closing.
        close();
        _peer.end();
    }

    bool isOpen() const override { return _peer._open; }
    void send(std::string text) override {
        // Text sent before the peer accepts or after a close is dropped.
        if (isOpen()) _peer.received.push_back(std::move(text));
    }
    void close() override {
        if (_peer._ended) return;
        // The socket stops being open at once, while `onClose` waits for the next `pump`. Closing
        // twice queues two events, but the first one ends the peer and the second never runs.
        _peer._open = false;
        _peer.closedByClient = true;
        _peer.close();
    }

private:
    FakeSocketPeer& _peer;
};

std::unique_ptr<WebSocket> FakeWebSocketClient::open(WebSocketRequest request, WebSocketCallbacks callbacks) {
    // The socket keeps a reference to its peer, which holds because a deque does not move its
    // elements when it grows at the end.
    auto& peer = peers.emplace_back();
    peer.request = std::move(request);
    peer._callbacks = std::move(callbacks);
    return std::make_unique<Socket>(peer);
}

void FakeWebSocketClient::pump() {
    // By index: a callback may open another socket.
    for (std::size_t index = 0; index < peers.size(); ++index) {
        auto& peer = peers[index];
        // Once the peer has ended, events still in the queue are not delivered.
        while (!peer._events.empty() && !peer._ended) {
            // Taken off the queue before it runs, so an event that pumps again does not run twice.
            const auto event = std::move(peer._events.front());
            peer._events.pop_front();
            event();
        }
    }
}

} // namespace tidelark
