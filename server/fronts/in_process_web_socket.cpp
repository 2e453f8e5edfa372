/*
 * Carries WebSocket traffic between a client and the server in the same process, as timed events
 * that move only when the client is pumped. Opening a socket makes a line that the socket and the
 * client's list share, so it can outlive the socket until its closing has reached the server. On
 * each pump the server's due work runs first, then each line delivers to its client and after that
 * to its server connection. The connection answers through the line, which queues the reply for a
 * later pump.
 */
#include "server/fronts/in_process_server.h"

#include <deque>

namespace tidelark::server {
namespace {

/// The line between a client's socket and the server's connection: a queue of events in each direction.
class Line final : public SocketPeer {
public:
    Line(InProcessServer& host, Path wireLog, WebSocketRequest request, WebSocketCallbacks callbacks)
        : _host(host),
          _wireLog(std::move(wireLog)),
          _number(host.numberASocket()),
          _request(std::move(request)),
          _callbacks(std::move(callbacks)) {
        // Only queued, so no callback runs inside open(). With zero latency the first pump
        // connects, the second calls onOpen and hands the server what that callback sent, and the
        // third brings the answer.
        post(_toServer, Kind::Open);
    }

    // Recorded as the server sends it, so that an answer that the link then loses still shows what the server did.
    void send(std::string text) override {
        _host.recordFrame(_number, "server", text, _wireLog);
        post(_toClient, Kind::Text, std::move(text));
    }
    // The state stays as it is until the event arrives, so texts queued earlier still reach an
    // open client first.
    void close() override { post(_toClient, Kind::Close); }
    void cut() override { post(_toClient, Kind::Error, "Connection reset"); }

    bool isOpen() const { return _state == State::Open; }
    // An ended line stays until its queue to the server is empty, or the Close of a destroyed
    // socket would never be delivered.
    bool isFinished() const { return _state == State::Ended && _toServer.empty(); }

    void sendToServer(std::string text) {
        // Text sent before onOpen or after closing is dropped without an error.
        if (isOpen()) post(_toServer, Kind::Text, std::move(text));
    }

    void closeFromClient() {
        // Closing while still connecting is allowed: Close queues behind Open, so the server
        // connects and then drops the connection, and the client never sees onOpen.
        if (_state == State::Closing || _state == State::Ended) return;
        _state = State::Closing;
        post(_toServer, Kind::Close);
    }

    void abandon() {
        // Must come before the state is set, since it posts nothing once the line has ended.
        closeFromClient();
        _state = State::Ended;
    }

    /// What the server answers during this call waits for the next one.
    void pump() {
        while (const auto event = takeDue(_toClient)) deliverToClient(*event);
        while (const auto event = takeDue(_toServer)) deliverToServer(*event);
    }

private:
    // The client's view, which only moves forward, though it may skip steps.
    enum class State { Connecting, Open, Closing, Ended };
    enum class Kind { Open, Text, Close, Error };
    struct Event {
        Kind kind;
        std::string text;
        double due;
    };

    InProcessServer& _host;
    Path _wireLog;
    int _number;
    WebSocketRequest _request;
    WebSocketCallbacks _callbacks;
    State _state = State::Connecting;
    std::deque<Event> _toServer;
    std::deque<Event> _toClient;
    std::unique_ptr<Connection> _connection;

    void post(std::deque<Event>& queue, Kind kind, std::string text = {}) {
        queue.push_back({kind, std::move(text), _host.clock().monotonicSeconds() + _host.latencySeconds});
    }

    std::optional<Event> takeDue(std::deque<Event>& queue) {
        // Only the front is checked, so order holds when the latency changes: after an event due
        // at 10.05, one due at 10.01 waits until 10.05.
        if (queue.empty() || queue.front().due > _host.clock().monotonicSeconds()) return std::nullopt;
        auto event = std::move(queue.front());
        queue.pop_front();
        return event;
    }

    void deliverToServer(const Event& event) {
        if (event.kind == Kind::Open) {
            connect();
        } else if (event.kind == Kind::Close) {
            _connection.reset();
            close();
        } else if (_connection) {
            // Logged on arrival, so the time includes the latency.
            _host.recordFrame(_number, "client", event.text, _wireLog);
            _connection->receive(event.text);
        }
    }

    void connect() {
        auto* server = _host.reachableServer();
        if (!server || server->faults().refuseSockets) return post(_toClient, Kind::Error, "Connection refused");
        auto upgrade = callFor(_request.url, _request.headers);
        upgrade.source = _host.sourceAddress;
        _connection = server->openSocket(upgrade, *this);
        if (_connection) post(_toClient, Kind::Open);
        else post(_toClient, Kind::Error, "The upgrade was declined");
    }

    void deliverToClient(const Event& event) {
        // After onClose, onError or the socket's destruction, no callback runs again.
        if (_state == State::Ended) return;
        if (event.kind == Kind::Open && _state == State::Connecting) {
            // Set before the callback, so that it can send at once.
            _state = State::Open;
            if (_callbacks.onOpen) _callbacks.onOpen();
        } else if (event.kind == Kind::Text && isOpen()) {
            if (_callbacks.onMessage) _callbacks.onMessage(event.text);
        } else if (event.kind == Kind::Close) {
            // Set first, so that a callback that destroys the socket posts no further Close.
            _state = State::Ended;
            if (_callbacks.onClose) _callbacks.onClose(WebSocket::NORMAL_CLOSURE, {});
        } else if (event.kind == Kind::Error) {
            _state = State::Ended;
            if (_callbacks.onError) _callbacks.onError(event.text);
        }
    }
};

class InProcessWebSocket final : public WebSocket {
public:
    explicit InProcessWebSocket(std::shared_ptr<Line> line) : _line(std::move(line)) {}
    ~InProcessWebSocket() override { _line->abandon(); }

    bool isOpen() const override { return _line->isOpen(); }
    void send(std::string text) override { _line->sendToServer(std::move(text)); }
    void close() override { _line->closeFromClient(); }

private:
    std::shared_ptr<Line> _line;
};

class InProcessWebSocketClient final : public WebSocketClient {
public:
    InProcessWebSocketClient(InProcessServer& host, Path wireLog) : _host(host), _wireLog(std::move(wireLog)) {}

    std::unique_ptr<WebSocket> open(WebSocketRequest request, WebSocketCallbacks callbacks) override {
        // A socket opened from a callback is missing from the copy being pumped, so its first turn
        // is the next pump.
        _lines.push_back(std::make_shared<Line>(_host, _wireLog, std::move(request), std::move(callbacks)));
        return std::make_unique<InProcessWebSocket>(_lines.back());
    }

    void pump() override {
        // The server's scheduled work runs here, on the manual clock, as it would between two messages.
        _host.runDueTasks();
        // Callbacks may open and destroy sockets.
        for (const auto& line : Lines(_lines)) line->pump();
        // Erased only after the loop, as callbacks may add lines.
        std::erase_if(_lines, [](const auto& line) { return line->isFinished(); });
    }

private:
    using Lines = std::vector<std::shared_ptr<Line>>;

    InProcessServer& _host;
    Path _wireLog;
    Lines _lines;
};

} // namespace

std::unique_ptr<WebSocketClient> InProcessServer::makeWebSocketClient(Path wireLog) {
    return std::make_unique<InProcessWebSocketClient>(*this, std::move(wireLog));
}

} // namespace tidelark::server
