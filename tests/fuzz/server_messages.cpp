// What a hostile client sends the server, logged in as a player with everything to spend. After the handshake, each
// line of the input is one frame: a line that begins with '!' goes as it stands, any other is the payload of the next
// numbered envelope.
//
// The server is made, and the player logged in, once. Each input then meets the server as the first did: what it wrote
// to the players is rolled back, and the sessions, luck, faults and time that it leaves are reset. Its session is made
// by the handshake and given the login, which is the same for every input. Half a second passes with each line, and the
// tasks that fall due run between lines.
#include "server/accounts/guests.h"
#include "server/fronts/in_process_server.h"
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "server/session/sessions.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

class RewindableClock final : public Clock {
public:
    double monotonicSeconds() const override { return _elapsed; }
    std::int64_t utcTicks() const override {
        return ManualClock::DEFAULT_START + std::int64_t(_elapsed * double(TICKS_PER_SECOND));
    }

    void advance(double seconds) { _elapsed += seconds; }
    void rewind() { _elapsed = 0; }

private:
    double _elapsed = 0;
};

struct SilentPeer final : SocketPeer {
    /// The answer to the handshake.
    std::string first;
    bool ended = false;

    void send(std::string text) override {
        if (first.empty()) first = std::move(text);
    }
    void close() override { ended = true; }
    void cut() override { ended = true; }
};

constexpr std::string_view HANDSHAKE = R"({"sessionId":null,"type":"ClientInitMessage"})";
constexpr std::string_view START = R"({"type":"StartMessage"})";

Json envelope(int sequenceNumber, Json payload) {
    return {{"sequenceNumber", sequenceNumber}, {"payload", std::move(payload)}, {"type", "EncapsulatedMessage"}};
}

struct Fixture {
    TemporaryFolder dataFolder;
    RewindableClock clock;
    World world{{.dataFolder = dataFolder.path(),
                 .preparedPlayer = loadPreparedPlayer(TIDELARK_PLAYERS_FOLDER "/collector.json")},
                clock};
    Sessions sessions{world};
    Caller caller;

    // The account is made and logged in here, and that is committed.
    Fixture() {
        const auto upgrade = callFor("ws://server/ws-api/", {{"network-id", "ANONYMOUS_DEVICE"},
                                                             {"network-user-id", "0123456789abcdef0123456789abcdef"},
                                                             {"authorization", "0123456789abcdef0123456789abcdef"}});
        caller = admitGuest(world, upgrade).value();
        SilentPeer peer;
        Connection connection(world, sessions, peer, caller);
        connection.receive(HANDSHAKE);
        connection.receive(START);
        connection.receive(envelope(0, {{"id", "login"},
                                        {"command", {{"params", {}}, {"type", "UserLoginCommand"}}},
                                        {"type", "ClientCommandRequest"}})
                               .dump());
        if (Player(world, caller.userId).user["activeSessionId"].isNull()) std::abort();
    }
};

bool isNegative(const Json& value) {
    return value.isNumber() && value.number() < 0;
}

/// Whatever a client sends, nothing that the player holds goes below zero: no coins, boosts, medals or lures.
bool holdsNothingNegative(const Json& value, std::string_view name = {}) {
    if (value.isArray())
        return std::ranges::none_of(value.items(), [](const Json& item) { return !holdsNothingNegative(item); });
    if (!value.isObject()) return !(name == "instances" && isNegative(value));
    for (const auto& [member, inner] : value.members()) {
        const bool counted = name == "wallet" || name == "boosts";
        if ((counted || member == "medals") && isNegative(inner)) return false;
        if (!holdsNothingNegative(inner, member)) return false;
    }
    return true;
}

void play(std::string_view input) {
    static Fixture fixture;
    World& world = fixture.world;
    fixture.clock.rewind();
    world.dice = Dice(world.options.seed);
    world.faults = {};
    // Never committed: everything the input changes in the store goes with it.
    const auto undo = world.accounts.transaction();
    {
        SilentPeer peer;
        Connection connection(world, fixture.sessions, peer, fixture.caller);
        connection.receive(HANDSHAKE);
        Player player(world, fixture.caller.userId);
        player.user["activeSessionId"] = Json::parse(peer.first)["sessionId"];
        player.save();
        connection.receive(START);

        int nextNumber = 0;
        for (std::string_view rest = input; !rest.empty() && !peer.ended;) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            if (line.starts_with('!')) {
                connection.receive(line.substr(1));
            } else {
                try {
                    connection.receive(envelope(nextNumber++, Json::parse(line)).dump());
                } catch (const std::exception&) {
                    continue;
                }
            }
            fixture.clock.advance(0.5);
            // What falls due meanwhile runs as the server's loop would run it: a bot takes up a duel, a phase ends.
            runDueTasks(world);
        }
    }
    fixture.sessions.forgetAll();
    if (!holdsNothingNegative(Player(world, fixture.caller.userId).user)) std::abort();
}

} // namespace
} // namespace tidelark::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tidelark::server::play({reinterpret_cast<const char*>(data), size});
    return 0;
}
