#include "tools/drive/monkey/saboteur.h"

#include "server/fronts/in_process_server.h"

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
constexpr int troubleCount = int(Trouble::Download) + 1;

} // namespace

Saboteur::Saboteur(Journey& journey, Watchdog& watchdog)
    : _journey(journey), _watchdog(watchdog), _random(~journey.options.seed) {}

void Saboteur::act() {
    if (_mendAt && _journey.seconds() >= *_mendAt) mend();
    else if (!_mendAt && _random.chance(0.06f)) strike();
}

void Saboteur::mend() {
    if (!std::exchange(_mendAt, std::nullopt)) return;
    logInfo("Monkey: the trouble is over");
    server::InProcessServer& host = _journey.server();
    if (std::exchange(_serverKilled, false)) host.restart();
    host.latencySeconds = 0;
    host->faults().refuseConnections = host->faults().stallSockets = false;
    // A request may have waited through all of the trouble, and a retry is still to come.
    _watchdog.forgetLocks();
}

void Saboteur::strike() {
    server::InProcessServer& host = _journey.server();
    const int trouble = _random.range(0, troubleCount);
    _mendAt = _journey.seconds() + (_random.chance(0.8f) ? _random.range(0.5f, 8.0f) : _random.range(8.0f, 25.0f));
    logInfo("Monkey: trouble {} at {:.1f} s, until {:.1f} s", trouble, _journey.seconds(), *_mendAt);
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
    case Trouble::KillClient:
        _journey.quitGame();
        _journey.runFrame();
        break;
    case Trouble::Background: leaveForAWhile(); break;
    case Trouble::Download: spoilADownload(); break;
    }
}

void Saboteur::leaveForAWhile() {
    static constexpr std::array absences{0.1, 5.0, 120.0, 3600.0, 90000.0};
    _journey.game().enterBackground();
    _journey.skipTime(_random.pick(absences));
    _journey.game().enterForeground();
    _watchdog.forgetLocks();
}

void Saboteur::spoilADownload() {
    using enum server::HttpFault::Kind;
    static constexpr std::array kinds{Status, Cut, Short};
    _journey.allowError("Failed to download asset bundles");
    _journey.server()->faults().http.emplace_back("location_", _random.pick(kinds));
}

} // namespace tidelark
