// The server under a load of players, on loopback: tidelark-server in a process of its own, and guests that log in,
// cast and keep over real sockets, from this one. The server's processor, memory and disk are read from /proc.
#include "bench/figure.h"
#include "bench/trial.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "server/storage/database.h"
#include "tests/server_process/server_process.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <random>

namespace tidelark {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace json = boost::json;
using asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

double millisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto index = std::min(values.size() - 1, std::size_t(share * double(values.size())));
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(index));
    return values[index];
}

struct Tally {
    std::vector<double> commandMs;
    std::vector<double> loginMs;
    std::int64_t answered = 0;
    std::int64_t refused = 0;
    bool recording = true;
};

/// A guest of its own token on a socket of its own, as the game speaks to the server, without the game.
class Guest : public std::enable_shared_from_this<Guest> {
public:
    enum class Pace { Idle, AsSoonAsAnswered, EveryTwoSeconds };

    Guest(asio::io_context& context, Tally& tally, std::string token)
        : _socket(context), _timer(context), _tally(tally), _token(std::move(token)) {}

    /// Logs in, or only opens a session and lets it go when `dropAfterHandshake`.
    void connect(std::uint16_t port, bool dropAfterHandshake = false) {
        _dropAfterHandshake = dropAfterHandshake;
        _began = Steady::now();
        _socket.next_layer().async_connect({asio::ip::address_v4::loopback(), port},
                                           [self = shared_from_this()](ErrorCode error) {
                                               if (error) return self->fail(error);
                                               self->shakeHands();
                                           });
    }

    void play(Pace pace, int commands = -1) {
        _pace = pace;
        _commandsLeft = commands;
        if (pace == Pace::AsSoonAsAnswered && _pending.empty()) sendNext();
        if (pace == Pace::EveryTwoSeconds) {
            static std::mt19937 spread(7);
            waitForTurn(std::chrono::milliseconds(std::uniform_int_distribution(0, 1999)(spread)));
        }
    }

    void stop() {
        _pace = Pace::Idle;
        _timer.cancel();
    }

    void leave() {
        stop();
        ErrorCode ignored;
        std::ignore = _socket.next_layer().close(ignored);
    }

    bool loggedIn() const { return _loggedIn; }
    bool ended() const { return _ended; }
    bool busy() const { return !_pending.empty() || _commandsLeft != 0; }
    bool handshakeDone() const { return _handshakeDone; }

private:
    beast::websocket::stream<tcp::socket> _socket;
    asio::steady_timer _timer;
    Tally& _tally;
    std::string _token;
    beast::flat_buffer _frame;
    std::deque<std::string> _outbox;
    std::int64_t _nextNumber = 0;
    std::string _pending;
    Steady::time_point _sent;
    Steady::time_point _began;
    std::string _locationId = "location_1";
    Pace _pace = Pace::Idle;
    int _commandsLeft = 0;
    bool _castNext = true;
    bool _loggedIn = false;
    bool _ended = false;
    bool _handshakeDone = false;
    bool _dropAfterHandshake = false;

    void fail(ErrorCode) { _ended = true; }

    void shakeHands() {
        _socket.set_option(
            beast::websocket::stream_base::decorator([token = _token](beast::http::request_header<>& head) {
                head.set("network-id", "ANONYMOUS_DEVICE");
                head.set("network-user-id", token);
                head.set("authorization", token);
            }));
        _socket.async_handshake("127.0.0.1", "/ws-api/", [self = shared_from_this()](ErrorCode error) {
            if (error) return self->fail(error);
            self->write(R"({"sessionId":null,"ackSequenceNumber":null,"type":"ClientInitMessage"})");
            self->read();
        });
    }

    void read() {
        _socket.async_read(_frame, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->fail(error);
            const auto text = beast::buffers_to_string(self->_frame.data());
            self->_frame.clear();
            self->receive(json::parse(text).as_object());
            if (!self->_ended) self->read();
        });
    }

    void receive(const json::object& frame) {
        const auto type = frame.at("type").as_string();
        if (type == "ServerInitMessage") {
            _handshakeDone = true;
            if (_dropAfterHandshake) return leave();
            write(R"({"type":"StartMessage"})");
            send("UserLoginCommand", "{}");
        } else if (type == "EncapsulatedMessage") {
            write(fmt::format(R"({{"ackSequenceNumber":{},"type":"AckMessage"}})",
                              frame.at("sequenceNumber").as_int64()));
            const auto& payload = frame.at("payload").as_object();
            if (const auto* id = payload.if_contains("commandMessageId"); id && id->as_string() == _pending)
                answered(payload);
        }
    }

    void answered(const json::object& response) {
        const double ms = millisecondsSince(_sent);
        _pending.clear();
        const bool refused = response.contains("exception");
        if (!_loggedIn) {
            _loggedIn = !refused;
            if (_tally.recording) _tally.loginMs.push_back(millisecondsSince(_began));
            const auto* user = response.at("result").as_object().if_contains("user");
            if (user) _locationId = json::value_to<std::string>(user->at_pointer("/Inventory/selectedLocationId"));
            return;
        }
        if (_tally.recording) {
            _tally.commandMs.push_back(ms);
            ++_tally.answered;
            _tally.refused += refused;
        }
        // A refused keep leaves no fish on the line; a refused cast, none to keep.
        _castNext = !_castNext || refused;
        if (_commandsLeft > 0) --_commandsLeft;
        if (_pace == Pace::AsSoonAsAnswered || (_pace == Pace::EveryTwoSeconds && !_castNext)) sendNext();
    }

    void waitForTurn(Steady::duration delay) {
        _timer.expires_after(delay);
        _timer.async_wait([self = shared_from_this()](ErrorCode error) {
            if (error || self->_pace != Pace::EveryTwoSeconds) return;
            self->waitForTurn(std::chrono::seconds(2));
            if (self->_pending.empty()) {
                self->_castNext = true;
                self->sendNext();
            }
        });
    }

    void sendNext() {
        if (_commandsLeft == 0) return;
        if (_castNext) send("CastCommand", fmt::format(R"({{"locationId":"{}","boosts":[]}})", _locationId));
        else send("KeepFishCommand", R"({"reelBonus":100})");
    }

    void send(std::string_view type, std::string_view params) {
        _pending = fmt::format("r{}", _nextNumber);
        _sent = Steady::now();
        write(fmt::format(R"({{"sequenceNumber":{},"payload":{{"id":"{}","command":{{"params":{},"type":"{}"}},)"
                          R"("type":"ClientCommandRequest"}},"format":"DEFAULT","type":"EncapsulatedMessage"}})",
                          _nextNumber, _pending, params, type));
        ++_nextNumber;
    }

    void write(std::string text) {
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1) writeNext();
    }

    void writeNext() {
        if (_outbox.empty() || _ended) return;
        _socket.async_write(asio::buffer(_outbox.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->fail(error);
            self->_outbox.pop_front();
            self->writeNext();
        });
    }
};

using Guests = std::vector<std::shared_ptr<Guest>>;

/// Runs the sockets until `done` holds, or throws after `seconds`.
void runUntil(asio::io_context& context, const std::function<bool()>& done, double seconds, std::string_view what) {
    const auto giveUp = Steady::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Steady::now() > giveUp) throw InvalidOperation(fmt::format("The load trial timed out: {}", what));
        context.run_for(std::chrono::milliseconds(5));
    }
}

void runFor(asio::io_context& context, double seconds) {
    const auto until = Steady::now() + std::chrono::duration<double>(seconds);
    while (Steady::now() < until) context.run_for(std::chrono::milliseconds(5));
}

std::string tokenFor(int number) {
    return fmt::format("{:016x}{:016x}", 0x5eed0000u + std::uint64_t(number),
                       std::uint64_t(number) * 0x9e3779b97f4a7c15u);
}

Guests logIn(asio::io_context& context, Tally& tally, const server::ServerProcess& server, int count, int firstNumber) {
    Guests guests;
    for (int number = 0; number < count; ++number) {
        guests.push_back(std::make_shared<Guest>(context, tally, tokenFor(firstNumber + number)));
        guests.back()->connect(std::uint16_t(server.port()));
    }
    runUntil(
        context,
        [&] {
            return std::ranges::all_of(guests, [](const auto& guest) { return guest->loggedIn() || guest->ended(); });
        },
        600, "logins");
    if (std::ranges::any_of(guests, [](const auto& guest) { return guest->ended(); }))
        throw InvalidOperation("A guest of the load trial was cut off");
    return guests;
}

void leaveAll(asio::io_context& context, Guests& guests) {
    for (const auto& guest : guests) guest->leave();
    context.run_for(std::chrono::milliseconds(50));
    guests.clear();
}

/// The rate of commits of one small row each with a sync for each, on the same disk. The server syncs its log every
/// few milliseconds rather than at each commit, but a slow disk slows both.
double sqliteCommitsPerSecond(const Path& folder) {
    server::Database database(folder / "commits.sqlite");
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = FULL");
    database.run("CREATE TABLE rows (value TEXT)");
    int commits = 0;
    const auto start = Steady::now();
    while (millisecondsSince(start) < 2000) {
        database.run("INSERT INTO rows VALUES ('a row of a few bytes')");
        ++commits;
    }
    return commits / (millisecondsSince(start) / 1000);
}

/// Keeps this thread, and the servers that it starts meanwhile, to the last few processors that it may use. On
/// processors of their own, two servers ran the same commands up to a fifth apart for as long as they stayed there,
/// either one the slower; on the same few, they take turns on the same ones.
class FewProcessors {
public:
    explicit FewProcessors(int count) {
        if (sched_getaffinity(0, sizeof(_all), &_all) != 0) {
            unpinned("sched_getaffinity");
            return;
        }
        cpu_set_t few;
        CPU_ZERO(&few);
        for (int processor = CPU_SETSIZE - 1, kept = 0; processor >= 0 && kept < count; --processor) {
            if (!CPU_ISSET(processor, &_all)) continue;
            CPU_SET(processor, &few);
            ++kept;
        }
        _kept = sched_setaffinity(0, sizeof(few), &few) == 0;
        if (!_kept) unpinned("sched_setaffinity");
    }
    ~FewProcessors() {
        if (_kept) sched_setaffinity(0, sizeof(_all), &_all);
    }
    FewProcessors(const FewProcessors&) = delete;
    FewProcessors& operator=(const FewProcessors&) = delete;

private:
    cpu_set_t _all{};
    bool _kept = false;

    // The figure is still read, but unpinned it may wander as the servers move apart.
    static void unpinned(const char* call) {
        fmt::print(stderr, "The flood trial runs on any processor: {} failed: {}\n", call, std::strerror(errno));
    }
};

/// `--trial server_load [PROGRAM]` plays against another build's server, such as an older one's.
Trial::Readings playLoad(const Trial::Arguments& arguments) {
    // The guests keep as soon as they are answered, which measures the server rather than a fish's fight, and all of
    // them are new accounts from one address. Another build's server is taken as it is.
    server::ServerProcess::Options options{.listenWithin = std::chrono::seconds(60)};
    if (arguments.empty())
        options.arguments = {"--limit", "fightPercentBeforeKeep=0", "--limit", "newAccountsPerAddressPerMinute=100000"};
    else options.program = arguments.front();
    Trial::Readings readings;
    asio::io_context context{1};
    // Run between the phases, it would stop for good whenever it has nothing to do.
    const auto keepRunning = asio::make_work_guard(context);

    {
        server::ServerProcess server(options);
        readings["sqlite_commits_per_s"] = sqliteCommitsPerSecond(server.dataFolder());
        const double baseKb = server.residentKb();
        Tally tally;
        auto guests = logIn(context, tally, server, 500, 0);
        readings["login_p99_ms"] = percentile(tally.loginMs, 0.99);

        const double writtenBefore = server.bytesWritten();
        const double processorBefore = server.processorSeconds();
        const auto answeredBefore = tally.answered;
        for (const auto& guest : guests) guest->play(Guest::Pace::AsSoonAsAnswered, 40);
        runUntil(
            context, [&] { return std::ranges::none_of(guests, [](const auto& guest) { return guest->busy(); }); }, 600,
            "40 commands each");
        readings["kb_written_per_command"] =
            (server.bytesWritten() - writtenBefore) / 1024 / double(tally.answered - answeredBefore);
        readings["kb_per_player"] = (server.residentKb() - baseKb) / double(guests.size());
        // What the machine's other work does not change, unlike the rate.
        fmt::print(stderr, "500 players: {:.0f} µs of the server's processor a command\n",
                   (server.processorSeconds() - processorBefore) * 1e6 / double(tally.answered - answeredBefore));

        for (const auto& guest : guests) guest->play(Guest::Pace::AsSoonAsAnswered);
        runFor(context, 1);
        const auto answeredAtStart = tally.answered;
        const auto start = Steady::now();
        runFor(context, 5);
        readings["commands_per_s"] = double(tally.answered - answeredAtStart) / (millisecondsSince(start) / 1000);
        fmt::print(stderr, "500 players: {} commands answered, {} refused\n", tally.answered, tally.refused);
        leaveAll(context, guests);
    }

    {
        server::ServerProcess server(options);
        Tally tally;
        auto guests = logIn(context, tally, server, 2000, 1000);
        for (const auto& guest : guests) guest->play(Guest::Pace::EveryTwoSeconds);
        tally.recording = false;
        runFor(context, 3);
        tally.commandMs.clear();
        tally.recording = true;
        runFor(context, 10);
        readings["p99_ms"] = percentile(tally.commandMs, 0.99);
        fmt::print(stderr, "2,000 players: p50 {:.1f} ms, {} commands\n", percentile(tally.commandMs, 0.5),
                   tally.commandMs.size());
        leaveAll(context, guests);
    }

    {
        // One server is flooded and one is not, and their players take turns: a single command's time is so short
        // that other work on the machine would change it more than the flood. For the same reason both run on the
        // same three processors, the trial's thread and each server's four: its own and its sockets', which do the
        // work, its log's syncer every 10 ms and its memory's returner every second.
        const FewProcessors sameProcessors(3);
        server::ServerProcess calm(options), flooded(options);
        Tally tally;
        auto calmPlayer = logIn(context, tally, calm, 1, 5000);
        auto floodedPlayer = logIn(context, tally, flooded, 1, 6000);
        // Sessions that a flood of handshakes leaves behind, a few hundred at a time, each of a guest of its own: the
        // sessions of one account beyond its bound are forgotten at once, so one token left only a few behind.
        for (int dropped = 0; dropped < 10'000; dropped += 250) {
            Guests flood;
            for (int number = 0; number < 250; ++number) {
                flood.push_back(std::make_shared<Guest>(context, tally, tokenFor(10'000 + dropped + number)));
                flood.back()->connect(std::uint16_t(flooded.port()), true);
            }
            runUntil(
                context,
                [&] {
                    return std::ranges::all_of(
                        flood, [](const auto& guest) { return guest->handshakeDone() || guest->ended(); });
                },
                600, "dropped sessions");
            leaveAll(context, flood);
        }
        runFor(context, 0.5);
        const auto medianOfCommands = [&](Guests& guests) {
            tally.commandMs.clear();
            guests.front()->play(Guest::Pace::AsSoonAsAnswered, 50);
            runUntil(context, [&] { return !guests.front()->busy(); }, 600, "one player's commands");
            return percentile(tally.commandMs, 0.5);
        };
        // A round of each lasts some 40 ms, and the machine's pace drifts over a second or so: nine rounds in a row
        // saw it once, while rounds spread over seconds see many. Each goes first after the pause in every other round,
        // so that neither is always the one that starts idle.
        std::vector<double> ratios;
        for (int round = 0; round < 45; ++round) {
            runFor(context, 0.1);
            double calmMs = 0, floodedMs = 0;
            if (round % 2 == 0) {
                calmMs = medianOfCommands(calmPlayer);
                floodedMs = medianOfCommands(floodedPlayer);
            } else {
                floodedMs = medianOfCommands(floodedPlayer);
                calmMs = medianOfCommands(calmPlayer);
            }
            ratios.push_back(floodedMs / calmMs);
        }
        readings["flood_ratio"] = percentile(ratios, 0.5);
        leaveAll(context, calmPlayer);
        leaveAll(context, floodedPlayer);
    }
    return readings;
}

const Trial load("server_load", playLoad);

const Figure commandsPerSecond("server_commands_per_s", [] { return load.reading("commands_per_s"); });
const Figure commandP99("server_p99_ms", [] { return load.reading("p99_ms"); });
const Figure loginP99("server_login_p99_ms", [] { return load.reading("login_p99_ms"); });
const Figure kbPerPlayer("server_kb_per_player", [] { return load.reading("kb_per_player"); });
const Figure kbWritten("server_kb_written_per_command", [] { return load.reading("kb_written_per_command"); });
const Figure floodRatio("server_flood_ratio", [] { return load.reading("flood_ratio"); });
const Figure sqliteCommits("sqlite_commits_per_s", [] { return load.reading("sqlite_commits_per_s"); });

} // namespace
} // namespace tidelark
