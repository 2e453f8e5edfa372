// From the start of a process to the ready screen, with real sockets, the real clock and every frame drawn.
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "server/fronts/socket_server.h"
#include "server/game/prepared_player.h"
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
    boot(journey);
    Step::run(journey, {"wait", "node", "CastButton"});
    readings["ready_ms"] = wallMs() - std::stod(arguments.at(3));
    return readings;
}

const Trial launch("launch", launchGame);

Trial::Readings timeStarts(const Trial::Arguments&) {
    const server::SocketServer server(
        {.preparedPlayer = server::loadPreparedPlayer(TIDELARK_SOURCE_FOLDER "/tests/players/angler.json")});
    const TemporaryFolder data;
    const auto timeStart = [&] {
        return launch.runInNewProcess(
            {server.plainUrl(), server.certificateFile(), data.path(), std::to_string(wallMs())});
    };
    // The first start makes the account and fills the caches.
    timeStart();
    std::array starts{timeStart(), timeStart(), timeStart()};
    std::ranges::sort(starts, {}, [](const Trial::Readings& start) { return start.at("ready_ms"); });
    return starts[1];
}

const Trial start("start", timeStarts);
const Figure figure("start_ms", [] { return start.reading("ready_ms"); });

} // namespace
} // namespace tidelark
