// What a hostile client sends the server, logged in as a player with everything to spend. After the handshake, each
// line of the input is one frame: a line that begins with '!' goes as it stands, any other is the payload of the next
// numbered envelope.
//
// The server is made, and the player logged in, once. Each input then meets the server as the first did: what it wrote
// to the players is rolled back, and the sessions, luck, faults and time that it leaves are reset. Its session is made
// by the handshake and given the login, which is the same for every input. Half a second passes with each line, and the
// tasks that fall due run between lines.
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "tests/fuzz/server_harness.h"

namespace tidelark::server::fuzz {
namespace {

struct Fixture {
    TemporaryFolder dataFolder;
    RewindableClock clock;
    World world{{.dataFolder = dataFolder.path(),
                 .preparedPlayer = loadPreparedPlayer(TIDELARK_PLAYERS_FOLDER "/collector.json")},
                clock};
    Sessions sessions{world};
    // The account is made and logged in here, and that is committed.
    Caller caller = logIn(world, sessions, "0123456789abcdef0123456789abcdef");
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
    fixture.clock.rewindTo(0);
    world.dice = Dice(world.options.seed);
    world.faults = {};
    // Never committed: everything the input changes in the store goes with it.
    const auto undo = world.accounts.transaction();
    {
        QuietPeer peer;
        Connection connection(world, fixture.sessions, peer, fixture.caller);
        resumeSession(world, connection, peer, fixture.caller.userId);
        feedLines(world, connection, peer, fixture.clock, input, 0.5,
                  [](std::string_view line) -> std::optional<Json> { return Json::parse(line); });
    }
    fixture.sessions.forgetAll();
    if (!holdsNothingNegative(Player(world, fixture.caller.userId).user)) std::abort();
}

} // namespace
} // namespace tidelark::server::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tidelark::server::fuzz::play({reinterpret_cast<const char*>(data), size});
    return 0;
}
