#include "tools/drive/monkey/saboteur.h"

#include "platform/log_tag.h"
#include "server/fronts/in_process_server.h"
#include "server/game/player.h"
#include "tools/drive/account.h"

namespace tidelark {
namespace {

enum class Trouble {
    Cut,
    CutSoon,
    Offline,
    Stall,
    Delay,
    ForgetSessions,
    KillServer,
    KillClient,
    Background,
    Download
};
constexpr std::array troubleNames{"cut",         "cut soon",      "offline",     "stall",      "delay",
                                  "no sessions", "server killed", "game killed", "background", "download"};
constexpr int troubleCount = int(Trouble::Download) + 1;
static_assert(troubleNames.size() == troubleCount);

/// The downloads that a trip to a new place starts.
constexpr std::string_view downloadPath = "location_";

/// Everything in `from` but the server's folder.
void copyTheGamesFiles(const Path& from, const Path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "server")
            fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
}

} // namespace

Saboteur::Saboteur(Journey& journey, Watchdog& watchdog)
    : _journey(journey), _watchdog(watchdog), _random(~journey.options.seed) {
    // A download that the trouble fails is reported once the player has closed its message, by design. Being offline
    // for long fails one as well as a spoilt answer does.
    journey.allowError("Failed to download asset bundles");
}

Saboteur::~Saboteur() {
    if (_spoiling && !_serverKilled) _journey.server()->faults().http.clear();
}

void Saboteur::act() {
    watchTheDownloads();
    if (_stallLingers) noticeTheStallsEnd();
    else if (_mendAt && _journey.seconds() >= *_mendAt) mend();
    else if (!_mendAt && _random.chance(0.06f)) strike();
}

void Saboteur::mend() {
    if (!std::exchange(_mendAt, std::nullopt)) return;
    logInfo("Monkey: the trouble is over");
    server::InProcessServer& host = _journey.server();
    if (std::exchange(_serverKilled, false)) {
        host.restart();
        if (_spoiling) host->faults().http.push_back(*_spoiling);
    }
    host.latencySeconds = 0;
    host->faults().refuseConnections = host->faults().stallSockets = false;
    // A socket that the stall caught stays silent until the client's ping gives up on it, up to 30 s later: the
    // player waits on the trouble until then.
    _stallLingers = host->holdsStalledSockets();
    // A request may have waited through all of the trouble, and a retry is still to come.
    _watchdog.forgetLocks();
}

void Saboteur::noticeTheStallsEnd() {
    if (_journey.server()->holdsStalledSockets()) return;
    _stallLingers = false;
    logInfo("Monkey: the stalled socket is given up");
    _watchdog.forgetLocks();
}

void Saboteur::strike() {
    server::InProcessServer& host = _journey.server();
    const int trouble = _random.range(0, troubleCount);
    _mendAt = _journey.seconds() + (_random.chance(0.8f) ? _random.range(0.5f, 8.0f) : _random.range(8.0f, 25.0f));
    fmt::print(stderr, "{}trouble: {} at {:.1f} s, until {:.1f} s\n", threadLogPrefix(), troubleNames.at(trouble),
               _journey.seconds(), *_mendAt);
    switch (Trouble(trouble)) {
    case Trouble::Cut: host->cutSockets(); break;
    case Trouble::CutSoon: host->faults().cutAfterFrames = _random.range(0, 6); break;
    case Trouble::Offline:
        host->faults().refuseConnections = true;
        host->cutSockets();
        break;
    case Trouble::Stall: host->faults().stallSockets = true; break;
    case Trouble::Delay: host.latencySeconds = _random.range(0.1f, 2.5f); break;
    case Trouble::ForgetSessions: host->forgetSessions(); break;
    case Trouble::KillServer:
        host.kill();
        _serverKilled = true;
        break;
    case Trouble::KillClient: killTheGame(false); break;
    case Trouble::Background: leaveForAWhile(); break;
    case Trouble::Download: spoilADownload(); break;
    }
}

void Saboteur::leaveForAWhile() {
    static constexpr std::array absences{0.1, 5.0, 120.0, 3600.0, 90000.0};
    _journey.game().enterBackground();
    _journey.skipTime(_random.pick(absences));
    // The system may end a game that is away for long.
    if (_random.chance(0.3f)) {
        fmt::print(stderr, "{}trouble: game killed while away\n", threadLogPrefix());
        killTheGame(false);
    } else {
        _journey.game().enterForeground();
    }
    _watchdog.forgetLocks();
}

void Saboteur::killTheGame(bool loseDownloads) {
    const Path& dataFolder = _journey.options.launch.settings.dataFolder;
    const TemporaryFolder onDisk;
    copyTheGamesFiles(dataFolder, onDisk.path());
    _journey.quitGame();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
        if (entry.path().filename() != "server") std::filesystem::remove_all(entry.path());
    copyTheGamesFiles(onDisk.path(), dataFolder);
    if (loseDownloads) {
        std::filesystem::remove_all(dataFolder / "DownloadedAssets");
        goFar();
    }
    _journey.runFrame();
}

void Saboteur::spoilADownload() {
    using enum server::HttpFault::Kind;
    static constexpr std::array kinds{Status, Cut, Short, StallMidway};
    if (!_spoiling) {
        _spoiling = {.path = std::string(downloadPath), .kind = _random.pick(kinds), .times = _random.range(1, 4)};
        _journey.server()->faults().http.push_back(*_spoiling);
    }
    // Trips to new places are few, so the game is made to download again: killed, its downloads cleared away as a
    // phone short of space does, and the player sent elsewhere as by another phone.
    if (_random.chance(0.7f)) {
        fmt::print(stderr, "{}trouble: game killed and its downloads lost\n", threadLogPrefix());
        killTheGame(true);
    }
}

void Saboteur::goFar() {
    try {
        account::change(_journey, [this](server::Player& player) { sendElsewhere(player); });
    } catch (const InvalidOperation&) { // NOLINT(bugprone-empty-catch)
        // Before the first connection there is no player to move, and nothing to do.
    }
}

void Saboteur::sendElsewhere(server::Player& player) {
    server::Json& inventory = player.user["Inventory"];
    std::vector<std::string> elsewhere;
    for (const auto& [id, location] : inventory["locations"].members())
        if (inventory["selectedLocationId"] != id) elsewhere.emplace_back(id);
    if (elsewhere.empty()) return;
    const std::string place = _random.pick(elsewhere);
    inventory["selectedLocationId"] = place;
    player.user["tournament"]["rodPackAutoLocation"] = place;
}

void Saboteur::watchTheDownloads() {
    if (!_spoiling || _serverKilled) return;
    auto& faults = _journey.server()->faults().http;
    const int left = faults.empty() ? 0 : faults.front().times;
    if (left == _spoiling->times) return;
    fmt::print(stderr, "{}trouble: a download spoilt at {:.1f} s, {} more to come\n", threadLogPrefix(),
               _journey.seconds(), left);
    _spoiling->times = left;
    if (left > 0) return;
    faults.clear();
    _spoiling.reset();
}

} // namespace tidelark
