// The only file of the server that includes Beast, which is slow to compile.
#include "server/fronts/socket_server.h"

#include "platform/log.h"
#include "server/fronts/certificate.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <future>
#include <thread>
#include <tuple>

namespace tidelark::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Request = http::request<http::string_body>;

constexpr auto REQUEST_TIMEOUT = std::chrono::seconds(120);

/// A TCP stream with or without TLS. One type for both halves what the compiler must instantiate.
class Stream {
public:
    using executor_type = tcp::socket::executor_type;

    explicit Stream(tcp::socket socket) : _socket(std::make_unique<tcp::socket>(std::move(socket))) {}

    executor_type get_executor() { return _socket->get_executor(); }
    tcp::socket& socket() { return *_socket; }
    bool isSecure() const { return _tls != nullptr; }
    asio::ssl::stream<tcp::socket&>& startTls(asio::ssl::context& context) {
        return *(_tls = std::make_unique<asio::ssl::stream<tcp::socket&>>(*_socket, context));
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const auto first = firstOf<asio::mutable_buffer>(buffers);
        if (_tls) _tls->async_read_some(first, erase(std::forward<Handler>(handler)));
        else _socket->async_read_some(first, erase(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        const auto first = firstOf<asio::const_buffer>(buffers);
        if (_tls) _tls->async_write_some(first, erase(std::forward<Handler>(handler)));
        else _socket->async_write_some(first, erase(std::forward<Handler>(handler)));
    }

    void close() {
        ErrorCode ignored;
        std::ignore = _socket->shutdown(tcp::socket::shutdown_both, ignored);
        std::ignore = _socket->close(ignored);
    }

    friend void beast_close_socket(Stream& stream) { stream.close(); }

    template <class Handler>
    friend void async_teardown(beast::role_type, Stream& stream, Handler&& handler) {
        stream.close();
        asio::post(stream.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
    }

private:
    std::unique_ptr<tcp::socket> _socket;
    std::unique_ptr<asio::ssl::stream<tcp::socket&>> _tls;

    template <class Buffer, class Buffers>
    static Buffer firstOf(const Buffers& buffers) {
        for (auto it = asio::buffer_sequence_begin(buffers); it != asio::buffer_sequence_end(buffers); ++it)
            if (const Buffer buffer = *it; buffer.size() > 0) return buffer;
        return {};
    }

    template <class Handler>
    static std::function<void(ErrorCode, std::size_t)> erase(Handler&& handler) {
        return [shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
                   ErrorCode error, std::size_t size) { (*shared)(error, size); };
    }
};

class WebSocketLink final : public SocketPeer, public std::enable_shared_from_this<WebSocketLink> {
public:
    bool admit(Server& server, const HttpCall& upgrade) {
        return bool(_connection = server.openSocket(upgrade, *this));
    }

    void start(Stream stream, const Request& upgrade) {
        auto& socket = _socket.emplace(std::move(stream));
        socket.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.read_message_max(Connection::MAX_MESSAGE_SIZE);
        socket.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (!error) self->read();
        });
    }

    void send(std::string text) override {
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1) writeNext();
    }

    void close() override {
        _closing = true;
        if (_outbox.empty()) writeNext();
    }

    void cut() override { _socket->next_layer().close(); }

private:
    std::optional<beast::websocket::stream<Stream, false>> _socket;
    beast::flat_buffer _frame;
    std::deque<std::string> _outbox;
    bool _closing = false;
    std::unique_ptr<Connection> _connection;

    void read() {
        _socket->async_read(_frame, [self = shared_from_this()](ErrorCode error, std::size_t size) {
            if (error) return self->_connection->cut();
            self->_connection->receive({static_cast<const char*>(self->_frame.data().data()), size});
            self->_frame.clear();
            self->read();
        });
    }

    void writeNext() {
        if (_outbox.empty()) {
            if (_closing) _socket->async_close(beast::websocket::normal, [self = shared_from_this()](ErrorCode) {});
            return;
        }
        _socket->async_write(asio::buffer(_outbox.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->cut();
            self->_outbox.pop_front();
            self->writeNext();
        });
    }
};

/// Serves one request and closes, or hands the stream over to a WebSocket.
class HttpLink final : public std::enable_shared_from_this<HttpLink> {
public:
    HttpLink(Server& server, asio::ssl::context& tls, tcp::socket socket)
        : _server(server), _tls(tls), _stream(std::move(socket)), _deadline(_stream.get_executor(), REQUEST_TIMEOUT) {}

    void start() {
        _deadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error) self->_stream.close();
        });
        beast::async_detect_ssl(_stream.socket(), _buffer, [self = shared_from_this()](ErrorCode error, bool secure) {
            if (error) return;
            if (secure) self->shakeHands();
            else self->read();
        });
    }

private:
    Server& _server;
    asio::ssl::context& _tls;
    Stream _stream;
    asio::steady_timer _deadline;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    Request _request;
    std::string _response;
    std::array<char, 16 * 1024> _discarded{};

    void shakeHands() {
        _stream.startTls(_tls).async_handshake(asio::ssl::stream_base::server, _buffer.data(),
                                               [self = shared_from_this()](ErrorCode error, std::size_t used) {
                                                   self->_buffer.consume(used);
                                                   if (!error) self->read();
                                               });
    }

    void read() {
        _parser.emplace().body_limit(HttpCall::MAX_BODY_SIZE);
        http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error == http::error::body_limit) return self->write({.status = 413});
            if (error) return;
            self->_request = self->_parser->release();
            self->answer();
        });
    }

    HttpCall toCall() const {
        HttpCall call{.method = _request.method() == http::verb::post ? HttpMethod::Post : HttpMethod::Get,
                      .origin =
                          (_stream.isSecure() ? "https://" : "http://") + std::string(_request[http::field::host]),
                      .target = std::string(_request.target()),
                      .body = _request.body()};
        for (const auto& field : _request)
            call.headers.set(std::string(field.name_string()), std::string(field.value()));
        return call;
    }

    void answer() {
        if (beast::websocket::is_upgrade(_request)) return upgrade();
        const bool supported = _request.method() == http::verb::get || _request.method() == http::verb::post;
        write(supported ? _server.handleHttp(toCall()) : HttpReply{.status = 405});
    }

    void upgrade() {
        if (_server.faults().refuseSockets) return;
        const auto link = std::make_shared<WebSocketLink>();
        if (!link->admit(_server, toCall())) return write({.status = 401});
        link->start(std::move(_stream), _request);
    }

    void write(HttpReply reply) {
        if (reply.stalled) return waitUntilGone();
        const bool refused = reply.status == 413;
        auto answer = httpAnswer(std::move(reply));
        _response = std::move(answer.text);
        asio::async_write(_stream, asio::buffer(_response),
                          [self = shared_from_this(), refused, stalls = answer.stalls](ErrorCode error, std::size_t) {
                              if (error) return;
                              if (stalls) return self->waitUntilGone();
                              if (!refused) return;
                              ErrorCode ignored;
                              std::ignore = self->_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
                              self->discardTheRest();
                          });
    }

    /// Holds the connection open, and silent, until the client lets it go.
    void waitUntilGone() {
        _stream.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](ErrorCode) {});
    }

    /// Closing with a refused body unread would reset the connection, and with it the client's copy of the answer.
    void discardTheRest() {
        _stream.async_read_some(asio::buffer(_discarded), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (!error) self->discardTheRest();
        });
    }
};

} // namespace

// This front runs on a thread of its own, where reading a file whole keeps no frame waiting.
SocketAnswer httpAnswer(HttpReply reply) {
    const auto size = reply.bodySize();
    bool stalls = reply.stallAfter && *reply.stallAfter < size;
    try {
        reply.loadBody();
    } catch (const IoError& error) {
        // As in process: the head announces the whole body, and the connection ends where the bytes do.
        logError("Server: a download failed: {}", error.what());
        reply.body.clear();
        reply.cutAfter = 0;
        stalls = false;
    }
    const std::string reason(http::obsolete_reason(http::int_to_status(unsigned(reply.status))));
    auto text =
        fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status, reason, size);
    for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
    const std::size_t whole = reply.body.size();
    text.append("\r\n").append(reply.body, 0,
                               std::min(reply.cutAfter.value_or(whole), reply.stallAfter.value_or(whole)));
    return {.text = std::move(text), .stalls = stalls};
}

struct SocketServer::State {
    std::optional<TemporaryFolder> temporaryFolder;
    RealClock clock;
    CertificateFiles files;
    std::optional<Server> server;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    // Destroyed before the server, along with every link that its handlers keep alive.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    tcp::endpoint endpoint;
    asio::steady_timer ticker{context};
    std::thread thread;

    void listen(const ListenAddress& address) {
        try {
            acceptor = tcp::acceptor(context, {asio::ip::make_address(address.host), std::uint16_t(address.port)});
        } catch (const boost::system::system_error& error) {
            throw IoError(
                fmt::format("Cannot listen on {}:{}: {}", address.host, address.port, error.code().message()));
        }
        endpoint = acceptor.local_endpoint();
        accept();
        tick();
    }

    // Scheduled work comes due between messages too; a tenth of a second is as late as a player would notice.
    void tick() {
        ticker.expires_after(std::chrono::milliseconds(100));
        ticker.async_wait([this](ErrorCode error) {
            if (error) return;
            tick();
            server->runDueTasks();
        });
    }

    void accept() {
        acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            accept();
            if (error || server->faults().refuseConnections) return;
            std::ignore = socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpLink>(*server, tls, std::move(socket))->start();
        });
    }

    void run() {
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                logError("Server: a connection failed: {}", error.what());
            }
        }
    }

    std::string url(std::string_view scheme) const {
        const auto address = endpoint.address();
        const auto host = address.is_v4() && !address.is_unspecified() ? address.to_string() : "localhost";
        return fmt::format("{}://{}:{}", scheme, host, endpoint.port());
    }
};

SocketServer::SocketServer(ServerOptions options, const ListenAddress& address) : _state(std::make_unique<State>()) {
    auto& state = *_state;
    if (options.dataFolder.empty()) options.dataFolder = state.temporaryFolder.emplace().path();
    state.files = ensureCertificate(options.dataFolder);
    state.tls.use_certificate_chain_file(state.files.certificate);
    state.tls.use_private_key_file(state.files.key, asio::ssl::context::pem);
    state.server.emplace(std::move(options), state.clock);
    state.listen(address);
    state.thread = std::thread([&state] { state.run(); });
}

SocketServer::~SocketServer() {
    _state->context.stop();
    _state->thread.join();
}

int SocketServer::port() const {
    return _state->endpoint.port();
}

std::string SocketServer::plainUrl() const {
    return _state->url("http");
}

std::string SocketServer::secureUrl() const {
    return _state->url("https");
}

const Path& SocketServer::certificateFile() const {
    return _state->files.certificate;
}

void SocketServer::with(const std::function<void(Server&)>& action) {
    std::packaged_task<void()> task([&] { action(*_state->server); });
    auto done = task.get_future();
    asio::post(_state->context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

} // namespace tidelark::server
