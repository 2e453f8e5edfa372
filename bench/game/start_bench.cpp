// From the start of a process to the ready screen, with real sockets, the real clock and every frame drawn.
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "server/fronts/socket_server.h"
#include "server/game/prepared_player.h"

namespace tidelark {
namespace {

/// Takes the server's address, its certificate and the data folder.
Trial::Readings launchGame(const Trial::Arguments& arguments) {
    JourneyOptions options = measuredOptions();
    options.remoteServer = true;
    options.launch.settings.configUrl = arguments.at(0);
    options.launch.settings.caFile = arguments.at(1);
    options.launch.settings.dataFolder = arguments.at(2);
    Journey journey(options);
    journey.game();
    setWorkerMode(WorkerMode::Threads);

    const FrameMeter meter(1, [](const FrameCost&) {});
    boot(journey);
    return {{"ready_at_ms", wallMs()}};
}

const Trial launch("launch", launchGame);

Trial::Readings timeStarts(const Trial::Arguments&) {
    const server::SocketServer server(
        {.preparedPlayer = server::loadPreparedPlayer(TIDELARK_SOURCE_FOLDER "/tests/players/angler.json")});
    const TemporaryFolder data;
    const auto timeStart = [&] {
        const double start = wallMs();
        return launch.runInNewProcess({server.plainUrl(), server.certificateFile(), data.path()}).at("ready_at_ms") - start;
    };
    // The first start makes the account and fills the caches.
    const double firstMs = timeStart();
    return {{"first_ms", firstMs}, {"returning_ms", percentile({timeStart(), timeStart(), timeStart()}, 0.5)}};
}

const Trial start("start", timeStarts);
const Figure figure("start_ms", [] { return start.reading("returning_ms"); });

} // namespace
} // namespace tidelark
