// From the start of a process to the ready screen, with real sockets, the real clock and every frame drawn.
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "server/fronts/socket_server.h"
#include "server/game/adventures/adventures.h"
#include "server/game/offers/messages_of_the_day.h"
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "server/server.h"
#include "tools/drive/step.h"

#include <algorithm>
#include <array>

namespace tidelark {
namespace {

/// Takes the server's address, its certificate, the data folder and the time of the launch.
Trial::Readings launchGame(const Trial::Arguments& arguments) {
    JourneyOptions options = measuredOptions();
    options.remoteServer = true;
    options.launch.settings.configUrl = arguments.at(0);
    options.launch.settings.caFile = arguments.at(1);
    options.launch.settings.dataFolder = arguments.at(2);
    Journey journey(options);
    journey.game();
    setWorkerMode(WorkerMode::Threads);

    Trial::Readings readings;
    const FrameMeter meter(1, [&](const FrameCost& cost) {
        readings["frames"] += 1;
        readings["in_frames_ms"] += cost.wholeMs;
        readings["logic_ms"] += cost.logicMs;
    });
    readings["pop_ups"] = bootPastPopUps(journey);
    Step::run(journey, {"wait", "node", "CastButton"});
    readings["ready_ms"] = wallMs() - std::stod(arguments.at(3));
    return readings;
}

const Trial launch("launch", launchGame);

/// The median of three starts of a returning player, after the first one that made the account. `pending` lets the
/// server send what a player finds at a start: the messages of the day, the offers and new adventures. Each start
/// then finds the messages of the day unseen again.
Trial::Readings timeStarts(const std::string& player, bool pending) {
    server::holdAdventures(!pending);
    server::holdMessagesOfTheDay(!pending);
    server::SocketServer server(
        {.preparedPlayer = server::loadPreparedPlayer(TIDELARK_SOURCE_FOLDER "/tests/players/" + player + ".json")});
    const TemporaryFolder data;
    const auto timeStart = [&] {
        return launch.runInNewProcess(
            {server.plainUrl(), server.certificateFile(), data.path(), std::to_string(wallMs())});
    };
    const auto unsee = [&] {
        if (!pending) return;
        server.with([](server::Server& running) {
            running.changePlayer(
                [](server::Player& stored) { stored.user["messagingUserStates"] = server::Json::object(); });
        });
    };
    // The first start makes the account and fills the caches.
    timeStart();
    std::array<Trial::Readings, 3> starts;
    for (auto& each : starts) {
        unsee();
        each = timeStart();
    }
    std::ranges::sort(starts, {}, [](const Trial::Readings& start) { return start.at("ready_ms"); });
    return starts[1];
}

const Trial start("start", [](const Trial::Arguments&) { return timeStarts("angler", false); });
const Figure figure("start_ms", [] { return start.reading("ready_ms"); });

const Trial startFull("start_full", [](const Trial::Arguments&) { return timeStarts("busy", true); });
const Figure full("start_full_ms", [] { return startFull.reading("ready_ms"); });

} // namespace
} // namespace tidelark
