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
#include "tools/drive/probe.h"
#include "tools/drive/step.h"

#include <algorithm>
#include <array>

namespace tidelark {
namespace {

/// The screens that a start may open before the lake, each with the control that closes it.
const std::array<std::pair<std::string_view, std::string_view>, 3> popUps = {{
    {"ui_modalMenu_MOTD", "ui_modalMenu_MOTD/Close"},
    {"ui_modalMenu_contextualOffers", "ui_modalMenu_contextualOffers/Close"},
    {"ui_modal_newAdventure", "ui_modal_newAdventure/ContinueButton"},
}};

/// To the ready screen with no pop-up left, closing each as soon as it can be touched. Gives how many there were.
int bootThroughPopUps(Journey& journey, double launchedMs) {
    int closed = 0;
    const auto popUp = [] {
        return std::ranges::find_if(popUps,
                                    [](const auto& each) { return Probe::shows("screens", std::string(each.first)); });
    };
    const auto settled = [&] {
        return popUp() != popUps.end() || (Probe::shows("state", "ReadyState") &&
                                           !Probe::shows("screens", "ui_load_ui") && Probe::read("locks").empty());
    };
    while (true) {
        if (!journey.runUntil(settled)) fail("the start neither reached the lake nor showed a pop-up");
        const auto shown = popUp();
        if (shown == popUps.end()) return closed;
        fmt::print(stderr, "{} at {:.0f} ms\n", shown->first, wallMs() - launchedMs);
        Step::run(journey, {"tap", std::string(shown->second)});
        Step::run(journey, {"wait", "gone", std::string(shown->first)});
        ++closed;
    }
}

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
    readings["pop_ups"] = bootThroughPopUps(journey, std::stod(arguments.at(3)));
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
