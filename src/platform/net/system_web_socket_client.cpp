// The sockets live on a thread of their own, so that pings go out while the game is busy with a long frame.

#include "platform/errors.h"
#include "platform/net/system_network.h"
#include "platform/net/url.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <thread>

namespace tidelark {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

// A longer incoming message fails the read and ends the connection.
constexpr std::size_t MAX_MESSAGE_SIZE = 64 * 1024 * 1024;
// The most that one read takes, and so the step in which a long message shows signs of life.
constexpr std::size_t READ_SIZE = 64 * 1024;

/// A socket with or without TLS. One type for both halves the time this file takes to compile.
class Wire {
public:
    using executor_type = tcp::socket::executor_type;

    explicit Wire(asio::io_context& context) : socket(context) {}

    executor_type get_executor() { return socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (tls) tls->async_read_some(buffers, std::forward<Handler>(handler));
        else socket.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (tls) tls->async_write_some(buffers, std::forward<Handler>(handler));
        else socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

    /// The close frames have already told both sides that nothing was cut off.
    template <class Handler>
    friend void async_teardown(beast::role_type, Wire& wire, Handler&& handler) {
        // Posted rather than called, because a completion handler must not run inside the call
        // that starts its operation.
        asio::post(wire.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
    }

    // Closing also cancels the operations pending on the socket. Closing it twice does no harm, so
    // the error is dropped.
    friend void beast_close_socket(Wire& wire) {
        error_code ignored;
        std::ignore = wire.socket.close(ignored);
    }

    tcp::socket socket;
    // Refers to the socket above, so it must be destroyed first. Filled before connecting, for wss
    // addresses only.
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
};

/// The main thread's side of a socket.
struct Listener {
    WebSocketCallbacks callbacks;
    bool open = false;
    // Keeps an opening that is already on its way from marking the socket open after the caller
    // has closed it.
    bool closeRequested = false;
};

/// Carries what happened on the network thread over to the main thread, in order.
class Mailbox {
public:
    using Notice = std::function<void(Listener&)>;

    void post(std::weak_ptr<Listener> listener, Notice notice) {
        const std::scoped_lock lock(_mutex);
        _letters.push_back({std::move(listener), std::move(notice)});
    }

    // Takes one letter at a time, so the lock is not held while a callback runs and the callback
    // may pump again. The locked pointer keeps the listener alive even if its callback destroys
    // the socket. Letters for a listener that is gone are dropped.
    void deliver() {
        while (const auto letter = take())
            if (const auto listener = letter->listener.lock()) letter->notice(*listener);
    }

private:
    struct Letter {
        std::weak_ptr<Listener> listener;
        Notice notice;
    };

    std::optional<Letter> take() {
        const std::scoped_lock lock(_mutex);
        if (_letters.empty()) return std::nullopt;
        Letter letter = std::move(_letters.front());
        _letters.pop_front();
        return letter;
    }

    std::mutex _mutex;
    std::deque<Letter> _letters;
};

/// The network thread's side of a socket. Its pending operations keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, Mailbox& mailbox, std::weak_ptr<Listener> listener, WebSocketRequest request)
        : _mailbox(mailbox),
          _listener(std::move(listener)),
          _request(std::move(request)),
          _resolver(context),
          _stream(context),
          _pingTimer(context),
          _silenceTimer(context) {}

    auto executor() { return _resolver.get_executor(); }

    // Begins the chain of resolve, connect, TLS handshake, upgrade and read, in which each step
    // starts the next through then(). It cannot be part of the constructor, because
    // shared_from_this needs an owner to exist.
    void start(asio::ssl::context& tlsSettings) {
        const auto url = Url::parse(_request.url);
        if (!url || (url->scheme != "ws" && url->scheme != "wss")) return fail("Not a WebSocket address");
        _url = *url;
        if (_url.scheme == "wss") prepareTls(tlsSettings);
        // Starts the silence timer before the lookup, so a server that never answers the
        // connection or the handshakes also times out.
        noteSignOfLife();
        // Needs prepareTls to have run: without a port in the address, wss gives 443 and ws gives
        // 80.
        const int port = _url.port.value_or(wire().tls ? 443 : 80);
        _resolver.async_resolve(_url.host, std::to_string(port), then(&Connection::connect));
    }

    // The front of the outbox is the message being written, as the stream allows one write at a
    // time. A size of 1 means that nothing was under way; otherwise written() gets to the new text
    // later.
    void send(std::string text) {
        if (_ended || _closing) return;
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1) writeNext();
    }

    // Before the upgrade no close frame can be sent, so the end is reported at once. Afterwards
    // the queued messages go out first, and writeNext() sends the close frame when the outbox is
    // empty.
    void close() {
        if (_ended || std::exchange(_closing, true)) return;
        if (!_stream.is_open()) reportClose(WebSocket::NORMAL_CLOSURE, {});
        else if (_outbox.empty()) writeNext();
    }

private:
    /// A completion handler that goes on with `next`, unless the operation failed or the connection has ended.
    template <class... Results>
    struct Continuation {
        std::shared_ptr<Connection> self;
        void (Connection::*next)(Results...);

        void operator()(error_code error, Results... results) const {
            // A handler may already be queued when end() cancels its operation, so it has to check
            // for itself.
            if (self->_ended) return;
            if (error) self->handleError(error);
            else ((*self).*next)(results...);
        }
    };

    template <class... Results>
    Continuation<Results...> then(void (Connection::*next)(Results...)) {
        return {shared_from_this(), next};
    }

    Wire& wire() { return _stream.next_layer(); }

    // Checks the certificate chain and that the certificate is for this host. The host is also
    // sent in the handshake, so that a server with several names can pick the matching
    // certificate.
    void prepareTls(asio::ssl::context& settings) {
        auto& tls = wire().tls.emplace(wire().socket, settings);
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(_url.host));
        SSL_set_tlsext_host_name(tls.native_handle(), _url.host.c_str());
    }

    void connect(const tcp::resolver::results_type& addresses) {
        asio::async_connect(wire().socket, addresses, then(&Connection::secure));
    }

    void secure(const tcp::endpoint&) {
        error_code ignored;
        // Lets small messages leave at once instead of waiting to be joined with later ones. A
        // failure only costs time.
        std::ignore = wire().socket.set_option(tcp::no_delay(true), ignored);
        if (wire().tls) wire().tls->async_handshake(asio::ssl::stream_base::client, then(&Connection::upgrade));
        else upgrade();
    }

    void upgrade() {
        _stream.read_message_max(MAX_MESSAGE_SIZE);
        // Pings, pongs and close frames arrive inside reads and do not complete them, so they are
        // noted here.
        _stream.control_callback([this](websocket::frame_type, beast::string_view) { noteSignOfLife(); });
        _stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : _request.headers) request.set(name, value);
        }));
        // An IPv6 address needs brackets to set it apart from the port: "::1" with port 8471
        // becomes "[::1]:8471". A port is added only when the address names one.
        std::string host = _url.host.find(':') == std::string::npos ? _url.host : "[" + _url.host + "]";
        if (_url.port) host += fmt::format(":{}", *_url.port);
        _stream.async_handshake(_upgradeResponse, host, _url.target(), then(&Connection::opened));
    }

    void opened() {
        // The main thread may have closed the socket in the meantime; it then stays closed and
        // onOpen is not called.
        _mailbox.post(_listener, [](Listener& listener) {
            listener.open = !listener.closeRequested;
            if (listener.open && listener.callbacks.onOpen) listener.callbacks.onOpen();
        });
        schedulePing();
        read(0);
    }

    /// Piece by piece, so that a long message on a slow line does not count as silence.
    void read(std::size_t lastPieceSize) {
        noteSignOfLife();
        // The size test keeps the first call, made before anything was read, from posting a
        // message.
        if (_inbox.size() > 0 && _stream.is_message_done()) {
            _mailbox.post(_listener, [text = beast::buffers_to_string(_inbox.data())](Listener& listener) mutable {
                if (listener.callbacks.onMessage) listener.callbacks.onMessage(std::move(text));
            });
            // Cleared only after the text was copied out, since the next read appends to the same
            // buffer.
            _inbox.clear();
        }
        _stream.async_read_some(_inbox, READ_SIZE, then(&Connection::read));
    }

    // Starts the next write, or the closing handshake once nothing is left to write. It must be
    // called only when no write is pending.
    void writeNext() {
        if (!_outbox.empty()) _stream.async_write(asio::buffer(_outbox.front()), then(&Connection::written));
        else if (_closing) _stream.async_close(websocket::close_code::normal, then(&Connection::closed));
    }

    void written(std::size_t) {
        // The write reads straight from this string, so it may go only now that the write is done.
        _outbox.pop_front();
        writeNext();
    }

    void closed() { reportClose(WebSocket::NORMAL_CLOSURE, {}); }

    void schedulePing() {
        _pingTimer.expires_after(duration(_request.pingIntervalSeconds));
        _pingTimer.async_wait(then(&Connection::ping));
    }

    void ping() {
        // The next ping is timed from the end of this one, so pings cannot pile up on a slow line.
        // Once closing has begun, the chain stops here.
        if (!_closing) _stream.async_ping({}, then(&Connection::schedulePing));
    }

    // Setting a new expiry cancels the earlier wait, whose handler then sees an error and does
    // nothing. Only a wait that runs its full time fails the connection.
    void noteSignOfLife() {
        if (_ended) return;
        _silenceTimer.expires_after(duration(_request.silenceTimeoutSeconds));
        _silenceTimer.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) self->fail("The server is not answering");
        });
    }

    void handleError(error_code error) {
        // Once a close frame has passed, writes are cancelled; the read or the close then reports the end.
        if (error == asio::error::operation_aborted) return;
        // A close frame from the peer is reported with its own code, even while this side is
        // closing. Any other error during a close counts as a normal end.
        if (error == websocket::error::closed) reportClose(_stream.reason().code, _stream.reason().reason.c_str());
        else if (_closing) closed();
        else if (error == websocket::error::upgrade_declined)
            fail(fmt::format("The upgrade was refused with status {}", _upgradeResponse.result_int()));
        else fail(error.message());
    }

    void reportClose(int code, std::string reason) {
        end([code, reason](Listener& listener) {
            // Cleared before the callback, so that isOpen() is already false inside it.
            listener.open = false;
            if (listener.callbacks.onClose) listener.callbacks.onClose(code, reason);
        });
    }

    void fail(std::string reason) {
        end([reason](Listener& listener) {
            listener.open = false;
            if (listener.callbacks.onError) listener.callbacks.onError(reason);
        });
    }

    // The single way out. The first reason wins, so the listener gets one final notice. Cancelling
    // the timers and closing the socket makes the pending handlers finish and let go of the
    // connection.
    void end(Mailbox::Notice lastNotice) {
        if (std::exchange(_ended, true)) return;
        _mailbox.post(_listener, std::move(lastNotice));
        _resolver.cancel();
        _pingTimer.cancel();
        _silenceTimer.cancel();
        beast_close_socket(wire());
    }

    static std::chrono::milliseconds duration(double seconds) {
        // 2.5 seconds becomes 2500 ms.
        return std::chrono::milliseconds(std::llround(seconds * 1000));
    }

    Mailbox& _mailbox;
    std::weak_ptr<Listener> _listener;
    WebSocketRequest _request;
    Url _url;
    tcp::resolver _resolver;
    // The false leaves out message compression.
    websocket::stream<Wire, false> _stream;
    websocket::response_type _upgradeResponse;
    asio::steady_timer _pingTimer;
    asio::steady_timer _silenceTimer;
    beast::flat_buffer _inbox;
    // A deque, because adding at the back must not move the front string while it is being
    // written.
    std::deque<std::string> _outbox;
    bool _closing = false;
    bool _ended = false;
};

class SystemWebSocket final : public WebSocket {
public:
    SystemWebSocket(std::shared_ptr<Listener> listener, std::weak_ptr<Connection> connection)
        : _listener(std::move(listener)), _connection(std::move(connection)) {}
    // The connection still closes properly, but its later notices find no listener and no callback
    // runs.
    ~SystemWebSocket() override { close(); }

    bool isOpen() const override { return _listener->open; }

    void send(std::string text) override {
        // Text sent before the opening was delivered, or after a close, is dropped.
        if (!isOpen()) return;
        onNetworkThread([text = std::move(text)](Connection& connection) mutable { connection.send(std::move(text)); });
    }

    void close() override {
        // Takes effect on this side at once, without waiting for the peer. Closing again changes
        // nothing.
        _listener->open = false;
        _listener->closeRequested = true;
        onNetworkThread([](Connection& connection) { connection.close(); });
    }

private:
    // Hands work to the thread that owns the connection. The weak pointer is empty once no
    // operation is pending, and the action is then dropped.
    void onNetworkThread(std::function<void(Connection&)> action) {
        auto connection = _connection.lock();
        if (!connection) return;
        // Fetched first, because the next line moves the connection away.
        const auto executor = connection->executor();
        asio::post(executor, [connection = std::move(connection), action = std::move(action)] { action(*connection); });
    }

    std::shared_ptr<Listener> _listener;
    std::weak_ptr<Connection> _connection;
};

class SystemWebSocketClient final : public WebSocketClient {
public:
    explicit SystemWebSocketClient(const Path& caFile) {
        SSL_CTX_set_min_proto_version(_tlsSettings.native_handle(), TLS1_2_VERSION);
        _tlsSettings.set_default_verify_paths();
        error_code error;
        if (!caFile.empty() && _tlsSettings.load_verify_file(caFile, error))
            throw IoError(fmt::format("Cannot read the certificates in {}", caFile.string()));
        // Started last, when the TLS settings are complete and nothing after it can throw.
        _thread = std::jthread([this] { _context.run(); });
    }

    // Stopping makes run() return despite the work guard, so that the thread can be joined. Open
    // connections are dropped without a close frame.
    ~SystemWebSocketClient() override { _context.stop(); }

    std::unique_ptr<WebSocket> open(WebSocketRequest request, WebSocketCallbacks callbacks) override {
        auto listener = std::make_shared<Listener>(std::move(callbacks));
        auto connection = std::make_shared<Connection>(_context, _mailbox, listener, std::move(request));
        auto socket = std::make_unique<SystemWebSocket>(std::move(listener), connection);
        // Only this posted handler owns the connection until its first operation starts. Callbacks
        // wait for a pump, so the caller holds the socket before any of them runs.
        asio::post(_context, [this, connection = std::move(connection)] { connection->start(_tlsSettings); });
        return socket;
    }

    void pump() override { _mailbox.deliver(); }

private:
    // The order of these members matters. The thread is destroyed first and so joined; then the
    // context goes, with handlers that still own connections; the mailbox and TLS settings that
    // those connections use go last.
    Mailbox _mailbox;
    asio::ssl::context _tlsSettings{asio::ssl::context::tls_client};
    asio::io_context _context{1};
    // Keeps run() from returning while no socket has anything to do.
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_context.get_executor()};
    std::jthread _thread;
};

} // namespace

std::unique_ptr<WebSocketClient> makeSystemWebSocketClient(const Path& caFile) {
    return std::make_unique<SystemWebSocketClient>(caFile);
}

} // namespace tidelark
