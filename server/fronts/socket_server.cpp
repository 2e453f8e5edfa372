// The only file of the server that includes Beast, which is slow to compile.
#include "server/fronts/socket_server.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "server/fronts/certificate.h"
#include "server/storage/database.h"
#include "server/support/queue.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

namespace tidelark::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Request = http::request<http::string_body>;

constexpr auto REQUEST_TIMEOUT = std::chrono::seconds(120);
constexpr auto SYNC_INTERVAL = std::chrono::milliseconds(10);
/// Of SYNC_INTERVAL: two seconds, so that a page that a player's commands keep changing is copied into the database
/// once for many of them, where it went to the disk twice for each.
constexpr int CHECKPOINT_ROUNDS = 200;
constexpr auto RETURN_MEMORY_INTERVAL = std::chrono::seconds(1);
/// Of a socket's frames read that the server's thread has not handled yet.
constexpr std::size_t BYTES_READ_AHEAD = 16 * 1024;
/// What one turn of the server's loop handles at most, in one transaction: a commit for each command took some 15 % of
/// the server's time, shared by a few dozen it is next to nothing, and a new connection waits for the turn in hand.
constexpr std::size_t FRAMES_PER_TURN = 64;
constexpr auto TURN_TIME = std::chrono::milliseconds(10);

using Steady = std::chrono::steady_clock;

/// Told whenever a connection's descriptor is closed, so that a server out of them can accept again at once.
class DescriptorWatch {
public:
    virtual void descriptorFreed() = 0;

protected:
    ~DescriptorWatch() = default;
};

/// What the limits per address count: IPv4 as it is, also when mapped into IPv6, and IPv6 by its first 64 bits.
std::string sourceOf(const tcp::socket& socket) {
    ErrorCode error;
    const auto address = socket.remote_endpoint(error).address();
    if (error) return {};
    if (address.is_v4()) return address.to_string();
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    auto bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

/// A TCP stream with or without TLS. One type for both halves what the compiler must instantiate.
class Stream {
public:
    using executor_type = tcp::socket::executor_type;

    Stream(tcp::socket socket, DescriptorWatch& watch)
        : _socket(std::make_unique<tcp::socket>(std::move(socket))), _watch(&watch) {}
    Stream(Stream&&) = default;
    Stream& operator=(Stream&&) = delete;
    ~Stream() {
        if (!_socket) return;
        _tls.reset();
        _socket.reset();
        _watch->descriptorFreed();
    }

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
    DescriptorWatch* _watch;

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

class WebSocketLink;

/// What the server's thread asks of the sockets. While the commands of a turn are not committed it waits for their
/// commit, so that no client hears of what a kill could undo, and then goes over at once, in one handler.
class Outbox {
public:
    enum class Kind { Send, Close, Cut, Handled };
    struct Deed {
        std::shared_ptr<WebSocketLink> link;
        Kind kind;
        std::string text;
        /// Of the frame handled.
        std::size_t size = 0;
    };

    explicit Outbox(asio::io_context& sockets) : _sockets(sockets) {}

    /// On the server's thread, as are the others.
    void hand(Deed deed) {
        if (_holding) _held.push_back(std::move(deed));
        else asio::post(_sockets, [deed = std::move(deed)]() mutable { carryOut(deed); });
    }

    void hold() { _holding = true; }

    /// Without the commit, what would have told of it goes no further, and a socket that was to close after it is cut.
    void release(bool committed) {
        _holding = false;
        if (!committed) {
            std::erase_if(_held, [](const Deed& deed) { return deed.kind == Kind::Send; });
            for (auto& deed : _held)
                if (deed.kind == Kind::Close) deed.kind = Kind::Cut;
        }
        if (_held.empty()) return;
        asio::post(_sockets, [held = std::exchange(_held, {})]() mutable {
            for (auto& deed : held) carryOut(deed);
        });
    }

private:
    asio::io_context& _sockets;
    bool _holding = false;
    std::vector<Deed> _held;

    /// On the sockets' thread.
    static void carryOut(Deed& deed);
};

/// The frames of sessions under way. Each turn of the loop takes those that have come in, up to a bound, and handles
/// them in one transaction, so that one commit serves many commands, while what a new connection asks (its request,
/// its upgrade, its session's first message) waits for one turn, not for all that have come in.
class FrameQueue {
public:
    FrameQueue(asio::io_context& context, asio::io_context& sockets, std::optional<Server>& server)
        : _context(context), _server(server), _outbox(sockets) {}

    Outbox& outbox() { return _outbox; }

    void add(std::function<void()> handle) {
        _waiting.push_back(std::move(handle));
        if (!std::exchange(_posted, true)) postNext();
    }

private:
    asio::io_context& _context;
    std::optional<Server>& _server;
    Outbox _outbox;
    std::deque<std::function<void()>> _waiting;
    bool _posted = false;

    void postNext() {
        asio::post(_context, [this] {
            // Also when a turn fails, so that the queue never stops.
            struct Next {
                FrameQueue& queue;
                ~Next() {
                    if (queue._waiting.empty()) queue._posted = false;
                    else queue.postNext();
                }
            } next{*this};
            runTurn();
        });
    }

    void runTurn() {
        const auto count = std::min(_waiting.size(), FRAMES_PER_TURN);
        const auto until = Steady::now() + TURN_TIME;
        _outbox.hold();
        std::size_t handled = 0;
        bool committed = false;
        std::exception_ptr thrown;
        try {
            committed = _server->runTurn([&] {
                if (handled == count || (handled > 0 && Steady::now() >= until)) return false;
                ++handled;
                auto next = std::move(_waiting.front());
                _waiting.pop_front();
                next();
                return true;
            });
        } catch (...) {
            // Whether or not it was committed, it is taken as not.
            thrown = std::current_exception();
        }
        // Before the log, which can fail as the turn did: the hold ends and a failed turn's answers are dropped, or
        // every send until the next turn, a new session's first among them, would wait for it, and the next commit
        // would send what this turn answered.
        endTurn(committed);
        if (thrown) logFailedTurn(thrown);
    }

    static void logFailedTurn(const std::exception_ptr& thrown) noexcept {
        try {
            logError("Server: a turn failed, and what it answered was dropped: {}", Error(thrown).toString());
        } catch (...) {
            // What the log could not write is lost; the turn already ended.
        }
    }

    void endTurn(bool committed) {
        _outbox.release(committed);
        // Their answers are gone with what they answered, and their clients start afresh from what was committed.
        if (!committed) _server->forgetSessions();
    }
};

/// The two threads of the socket server: the server's own, where every request is judged, and the sockets', where
/// bytes are read and written, TLS is spoken and HTTP and WebSocket frames are parsed. What either hands the other goes
/// as a posted handler, so each object below is touched by one of them only, as its members say.
struct Threads {
    asio::io_context& server;
    asio::io_context& sockets;
};

class WebSocketLink final : public SocketPeer, public std::enable_shared_from_this<WebSocketLink> {
public:
    WebSocketLink(const Limits& limits, FrameQueue& frames, Threads threads)
        : _limits(limits), _frames(frames), _threads(threads) {}

    /// On the server's thread.
    bool admit(Server& server, const HttpCall& upgrade) {
        return bool(_connection = server.openSocket(upgrade, *this));
    }

    /// On the sockets' thread.
    void start(Stream stream, const Request& upgrade) {
        auto& socket = _socket.emplace(std::move(stream));
        socket.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.read_message_max(Connection::MAX_MESSAGE_SIZE);
        _opened = _heard = Steady::now();
        // The game's socket pings on a thread of its own, so its pings are heard even while the game is busy.
        socket.control_callback([this](beast::websocket::frame_type, beast::string_view) { _heard = Steady::now(); });
        _quiet.emplace(socket.get_executor());
        watchForQuiet();
        socket.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error) return self->cutOnServer();
            if (self->_cutEarly) return self->_socket->next_layer().close();
            self->read();
        });
    }

    // What the connection does, it does on the server's thread; the socket hears of it on its own.
    void send(std::string text) override {
        _frames.outbox().hand({.link = shared_from_this(), .kind = Outbox::Kind::Send, .text = std::move(text)});
    }

    void close() override { _frames.outbox().hand({.link = shared_from_this(), .kind = Outbox::Kind::Close}); }

    void cut() override { _frames.outbox().hand({.link = shared_from_this(), .kind = Outbox::Kind::Cut}); }

    /// On the sockets' thread.
    void carryOut(Outbox::Deed& deed) {
        switch (deed.kind) {
        case Outbox::Kind::Send: return queue(std::move(deed.text));
        case Outbox::Kind::Close:
            // Nothing has been sent before the socket starts, so closing it then is cutting it.
            if (!_socket) {
                _cutEarly = true;
                return;
            }
            _closing = true;
            if (!_writing) writeNext();
            return;
        case Outbox::Kind::Cut:
            if (_socket) _socket->next_layer().close();
            else _cutEarly = true;
            return;
        case Outbox::Kind::Handled: _bytesAhead -= deed.size; return readAhead();
        }
    }

private:
    const Limits& _limits;
    FrameQueue& _frames;
    Threads _threads;
    // On the server's thread.
    std::unique_ptr<Connection> _connection;
    /// What the sockets' thread knows of the connection, for its timers.
    std::atomic<bool> _hasSession = false;
    // On the sockets' thread.
    std::optional<beast::websocket::stream<Stream, false>> _socket;
    beast::flat_buffer _frame;
    /// The frame being written, which the socket reads where it lies while more are queued behind it.
    std::optional<std::string> _writing;
    Queue<std::string> _outbox;
    /// Of the frame being written and those queued.
    std::size_t _outboxBytes = 0;
    bool _overflowed = false;
    bool _closing = false;
    bool _cutEarly = false;
    bool _reading = false;
    /// Of frames read that the server's thread has not handled yet.
    std::size_t _bytesAhead = 0;
    Steady::time_point _opened;
    Steady::time_point _heard;
    std::optional<asio::steady_timer> _quiet;

    /// Ends the connection on the server's thread, which then closes the socket. The link lives until both are done.
    void cutOnServer() {
        asio::post(_threads.server, [self = shared_from_this()] {
            if (self->_connection) self->_connection->cut();
        });
    }

    void queue(std::string text) {
        if (_overflowed || !_socket) return;
        // A client that reads less than it is sent would hold the server's memory for it. It is let go as a silent
        // one is, and resumes if it is still there.
        if (_outboxBytes + text.size() > std::size_t(_limits.socketOutboxBytes)) {
            _overflowed = true;
            logWarning("Server: a socket read too little of what it was sent and is closed");
            return cutOnServer();
        }
        _outboxBytes += text.size();
        if (_writing) _outbox.push_back(std::move(text));
        else write(std::move(text));
    }

    /// A socket holds a descriptor, of which a server has only so many: one that has not begun its session in time,
    /// or whose client has stopped talking, even to ping, is let go. A client that is still there resumes.
    Steady::time_point quietUntil() const {
        if (!_hasSession) return _opened + std::chrono::seconds(_limits.handshakeSeconds);
        return _heard + std::chrono::seconds(_limits.silenceSeconds);
    }

    void watchForQuiet() {
        _quiet->expires_at(quietUntil());
        _quiet->async_wait([weak = weak_from_this()](ErrorCode error) {
            const auto self = weak.lock();
            if (!self || error) return;
            if (Steady::now() < self->quietUntil()) return self->watchForQuiet();
            self->cutOnServer();
        });
    }

    // Frames are read ahead of the server's thread, which takes them in order, up to a few kilobytes: a client that
    // sends faster than the server answers then waits in its own socket's buffers.
    void read() {
        _reading = true;
        _socket->async_read(_frame, [self = shared_from_this()](ErrorCode error, std::size_t size) {
            self->_reading = false;
            if (error) return self->cutOnServer();
            self->_heard = Steady::now();
            std::string frame(static_cast<const char*>(self->_frame.data().data()), size);
            self->_frame.clear();
            self->_bytesAhead += size;
            asio::post(self->_threads.server, [self, frame = std::move(frame)]() mutable {
                if (!self->_connection->hasSession()) return self->handle(frame);
                self->_frames.add([self, frame = std::move(frame)] { self->handle(frame); });
            });
            self->readAhead();
        });
    }

    void readAhead() {
        if (!_reading && _bytesAhead < BYTES_READ_AHEAD) read();
    }

    /// On the server's thread.
    void handle(std::string_view frame) {
        _connection->receive(frame);
        _hasSession = _connection->hasSession();
        _frames.outbox().hand({.link = shared_from_this(), .kind = Outbox::Kind::Handled, .size = frame.size()});
    }

    void writeNext() {
        if (_outbox.empty()) {
            _writing.reset();
            if (_closing) _socket->async_close(beast::websocket::normal, [self = shared_from_this()](ErrorCode) {});
            return;
        }
        auto text = std::move(_outbox.front());
        _outbox.pop_front();
        write(std::move(text));
    }

    // A frame whose write fails stays the one being written, so that nothing is written after it.
    void write(std::string text) {
        _writing.emplace(std::move(text));
        _socket->async_write(asio::buffer(*_writing), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->cutOnServer();
            self->_outboxBytes -= self->_writing->size();
            if (self->_outbox.empty()) self->acknowledgeAtOnce();
            self->writeNext();
        });
    }

    /// Once the server has said all it had to, the kernel would hold its acknowledgement of the client's next bytes
    /// some 40 ms for a reply to ride on, and a client that sends a small write only once the last is acknowledged, as
    /// TCP does unless told not to, would wait that long with its next command behind its acknowledgement of an answer.
    void acknowledgeAtOnce() {
        ErrorCode ignored;
        std::ignore = _socket->next_layer().socket().set_option(
            asio::detail::socket_option::boolean<IPPROTO_TCP, TCP_QUICKACK>(true), ignored);
    }
};

void Outbox::carryOut(Deed& deed) {
    deed.link->carryOut(deed);
}

/// Serves one request and closes, or hands the stream over to a WebSocket. It lives on the sockets' thread, and asks
/// the server's for the answer.
class HttpLink final : public std::enable_shared_from_this<HttpLink> {
public:
    HttpLink(Server& server, const Limits& limits, FrameQueue& frames, Threads threads, asio::ssl::context& tls,
             tcp::socket socket, DescriptorWatch& watch)
        : _server(server),
          _limits(limits),
          _frames(frames),
          _threads(threads),
          _tls(tls),
          _source(sourceOf(socket)),
          _stream(std::move(socket), watch),
          _deadline(_stream.get_executor()) {}

    void start() {
        // A request that has not arrived in time is not coming: its descriptor is worth more to the next client.
        closeAfter(std::chrono::seconds(_limits.handshakeSeconds));
        beast::async_detect_ssl(_stream.socket(), _buffer, [self = shared_from_this()](ErrorCode error, bool secure) {
            if (error) return;
            if (secure) self->shakeHands();
            else self->read();
        });
    }

private:
    Server& _server;
    const Limits& _limits;
    FrameQueue& _frames;
    Threads _threads;
    asio::ssl::context& _tls;
    std::string _source;
    Stream _stream;
    asio::steady_timer _deadline;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    Request _request;
    std::string _response;
    std::array<char, 16 * 1024> _discarded{};

    void closeAfter(Steady::duration delay) {
        _deadline.expires_after(delay);
        _deadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error) self->_stream.close();
        });
    }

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
            self->closeAfter(REQUEST_TIMEOUT);
            self->answer();
        });
    }

    HttpCall toCall() const {
        HttpCall call{.method = _request.method() == http::verb::post ? HttpMethod::Post : HttpMethod::Get,
                      .origin =
                          (_stream.isSecure() ? "https://" : "http://") + std::string(_request[http::field::host]),
                      .source = _source,
                      .target = std::string(_request.target()),
                      .body = _request.body()};
        for (const auto& field : _request)
            call.headers.set(std::string(field.name_string()), std::string(field.value()));
        return call;
    }

    void answer() {
        if (beast::websocket::is_upgrade(_request)) return upgrade();
        const bool supported = _request.method() == http::verb::get || _request.method() == http::verb::post;
        if (!supported) return write({.status = 405});
        asio::post(_threads.server, [self = shared_from_this(), call = toCall()] {
            auto reply = self->_server.handleHttp(call);
            asio::post(self->_threads.sockets,
                       [self, reply = std::move(reply)]() mutable { self->write(std::move(reply)); });
        });
    }

    void upgrade() {
        asio::post(_threads.server, [self = shared_from_this(), call = toCall()] {
            std::shared_ptr<WebSocketLink> link;
            const bool refused = self->_server.faults().refuseSockets;
            if (!refused) link = std::make_shared<WebSocketLink>(self->_limits, self->_frames, self->_threads);
            if (link && !link->admit(self->_server, call)) link.reset();
            asio::post(self->_threads.sockets, [self, link = std::move(link), refused] {
                if (refused) return;
                if (!link) return self->write({.status = 401});
                link->start(std::move(self->_stream), self->_request);
            });
        });
    }

    // The file of a download is read here, so that no frame waits for the disk.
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

/// The database commits to its log without a sync: a process killed after a commit keeps it, but a power cut could
/// take it. This syncs the log every few milliseconds, on a thread of its own, so that no command waits for the disk
/// and many commits share one sync; and it copies the log back into the database now and then, which would otherwise
/// stop the server's thread for as long as the disk takes.
class LogSyncer {
public:
    explicit LogSyncer(const Path& database)
        : _log(database.string() + "-wal"), _database(database), _thread([this] { run(); }) {}
    ~LogSyncer() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
        if (_descriptor >= 0) ::close(_descriptor);
    }
    LogSyncer(const LogSyncer&) = delete;
    LogSyncer& operator=(const LogSyncer&) = delete;

private:
    Path _log;
    Database _database;
    int _descriptor = -1;
    bool _failing = false;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;

    void run() {
        std::unique_lock lock(_mutex);
        for (int round = 1; !_wake.wait_for(lock, SYNC_INTERVAL, [this] { return _stopping; }); ++round) {
            sync();
            if (round % CHECKPOINT_ROUNDS == 0) checkpoint();
        }
        sync();
    }

    // The log lives as long as the database is open; a sync of what has not changed costs next to nothing.
    // A log not made yet holds nothing to sync. A failure is told once, when it begins, and not each round it lasts:
    // until a sync succeeds again, commits answered since the last good one can be lost to a power cut.
    void sync() {
        if (_descriptor < 0) _descriptor = ::open(_log.c_str(), O_RDONLY | O_CLOEXEC);
        if (_descriptor < 0 && errno == ENOENT) return;
        const bool failed = _descriptor < 0 || ::fdatasync(_descriptor) != 0;
        if (failed && !std::exchange(_failing, true))
            logError("Server: the database's log could not be synced, so a power cut may lose what was committed: {}",
                     std::strerror(errno));
        else if (!failed && std::exchange(_failing, false)) logInfo("Server: the database's log is synced again");
    }

    // Beside the server's own writes, which it never waits for. What the server's connection still copies itself
    // once its log is long is then little or nothing.
    void checkpoint() {
        try {
            _database.run("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const IoError& error) {
            logWarning("Server: the database's log was not copied back: {}", error.what());
        }
    }
};

/// Memory that the server frees stays with the process until the allocator hands it back, which it does only from the
/// top of the heap. A burst of logins leaves holes between what lives on, such as sessions and sockets, and would hold
/// the machine's memory for as long as the server runs. This gives back the pages of free memory every second, on a
/// thread of its own, so that the server's thread waits for it only while the allocator's lock is held.
class MemoryReturner {
public:
    MemoryReturner() : _thread([this] { run(); }) {}
    ~MemoryReturner() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    MemoryReturner(const MemoryReturner&) = delete;
    MemoryReturner& operator=(const MemoryReturner&) = delete;

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;

    void run() {
        std::unique_lock lock(_mutex);
        while (!_wake.wait_for(lock, RETURN_MEMORY_INTERVAL, [this] { return _stopping; })) malloc_trim(0);
    }
};

} // namespace

// On the sockets' thread, where reading a file whole keeps no frame waiting.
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

struct SocketServer::State final : DescriptorWatch {
    std::optional<TemporaryFolder> temporaryFolder;
    Limits limits;
    /// Set once the threads have stopped: what is destroyed after it accepts nothing.
    bool stopped = false;
    // On the sockets' thread.
    bool acceptPaused = false;
    bool shortageReported = false;
    RealClock clock;
    CertificateFiles files;
    std::optional<Server> server;
    std::optional<LogSyncer> syncer;
    MemoryReturner memory;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    // Both are destroyed before the server, along with every link that their handlers keep alive; the sockets' last,
    // since a link that the server's thread held last still closes its socket.
    asio::io_context socketContext{1};
    asio::io_context serverContext{1};
    Threads threads{serverContext, socketContext};
    // Neither may stop for want of work, as the sockets' would while accepting is paused.
    asio::executor_work_guard<asio::io_context::executor_type> serverWork{serverContext.get_executor()};
    asio::executor_work_guard<asio::io_context::executor_type> socketWork{socketContext.get_executor()};
    FrameQueue frames{serverContext, socketContext, server};
    tcp::acceptor acceptor{socketContext};
    tcp::endpoint endpoint;
    asio::steady_timer ticker{serverContext};
    asio::steady_timer acceptAgain{socketContext};
    std::thread serverThread;
    std::thread socketThread;

    void listen(const ListenAddress& address) {
        try {
            acceptor =
                tcp::acceptor(socketContext, {asio::ip::make_address(address.host), std::uint16_t(address.port)});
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
            if (isShortOfDescriptors(error)) return pauseAccepting();
            accept();
            if (error) return;
            shortageReported = false;
            std::ignore = socket.set_option(tcp::no_delay(true), error);
            // Only the server's thread may read its faults; the socket stays with this one.
            auto link = std::make_shared<HttpLink>(*server, limits, frames, threads, tls, std::move(socket), *this);
            asio::post(serverContext, [this, link = std::move(link)]() mutable {
                const bool refused = server->faults().refuseConnections;
                asio::post(socketContext, [link = std::move(link), refused] {
                    if (!refused) link->start();
                });
            });
        });
    }

    static bool isShortOfDescriptors(ErrorCode error) {
        return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
               error == asio::error::no_memory || error == boost::system::errc::too_many_files_open_in_system;
    }

    // Trying again at once would find the same shortage, as fast as the processor allows. The connections wait in
    // the listening queue meanwhile, and the first descriptor freed lets them in.
    void pauseAccepting() {
        if (!std::exchange(shortageReported, true)) logWarning("Server: out of descriptors; new connections wait");
        acceptPaused = true;
        acceptAgain.expires_after(std::chrono::milliseconds(limits.acceptPauseMilliseconds));
        acceptAgain.async_wait([this](ErrorCode error) {
            if (!error) resumeAccepting();
        });
    }

    void resumeAccepting() {
        if (!std::exchange(acceptPaused, false)) return;
        acceptAgain.cancel();
        accept();
    }

    // A link can end on either thread.
    void descriptorFreed() override {
        if (!stopped) asio::post(socketContext, [this] { resumeAccepting(); });
    }

    static void run(asio::io_context& context, std::string_view thread) {
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                logError("Server: a handler on the {} thread failed, and the thread goes on: {}", thread, error.what());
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
    state.limits = options.limits;
    state.files = ensureCertificate(options.dataFolder);
    state.tls.use_certificate_chain_file(state.files.certificate);
    state.tls.use_private_key_file(state.files.key, asio::ssl::context::pem);
    const auto database = options.dataFolder / "players.sqlite";
    state.server.emplace(std::move(options), state.clock);
    state.syncer.emplace(database);
    state.listen(address);
    state.serverThread = std::thread([&state] { State::run(state.serverContext, "server's"); });
    state.socketThread = std::thread([&state] { State::run(state.socketContext, "sockets'"); });
}

SocketServer::~SocketServer() {
    _state->socketContext.stop();
    _state->serverContext.stop();
    _state->socketThread.join();
    _state->serverThread.join();
    _state->stopped = true;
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
    asio::post(_state->serverContext, [task = std::move(task)]() mutable { task(); });
    done.get();
}

} // namespace tidelark::server
