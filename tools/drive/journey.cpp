#include "tools/drive/journey.h"

#include "engine/content/resources.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "platform/net/system_network.h"
#include "platform/platform.h"
#include "server/fronts/in_process_server.h"
#include "server/game/prepared_player.h"

#include <algorithm>

namespace tidelark {

struct Journey::Game {
    explicit Game(Journey& journey, const JourneyOptions& options)
        : http(options.remoteServer ? makeSystemHttpClient(options.launch.settings.caFile)
                                    : journey.server().makeHttpClient()),
          sockets(options.remoteServer ? makeSystemWebSocketClient(options.launch.settings.caFile)
                                       : journey.server().makeWebSocketClient()),
          platform(options.launch.settings, options.remoteServer ? static_cast<Clock&>(realClock) : journey._clock,
                   *http, *sockets),
          application({.display = options.window ? Display::Window : Display::None, .size = options.launch.size}) {}

    RealClock realClock;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WebSocketClient> sockets;
    Platform platform;
    Application application;
};

Journey::Journey(JourneyOptions givenOptions)
    : options(std::move(givenOptions)),
      _errorObserver([this](const Error& error, ErrorSource) { noteError(error.toString()); }) {
    Path& dataFolder = options.launch.settings.dataFolder;
    if (dataFolder.empty()) dataFolder = _scratch.path();
}

Journey::~Journey() = default;

Application& Journey::game() {
    if (!_game) {
        Random::shared().seed(options.seed);
        _game = std::make_unique<Game>(*this, options);
        addContentFolder(options.launch.settings.contentFolder.parent_path() / "test-content");
        _game->application.start(options.firstScene);
    }
    return _game->application;
}

void Journey::quitGame() {
    _game.reset();
}

server::InProcessServer& Journey::server() {
    if (options.remoteServer) fail("this step needs the in-process server: run without --config-url");
    if (!_server) {
        server::ServerOptions serverOptions{
            .dataFolder = options.launch.settings.dataFolder / "server", .seed = options.seed, .debugCommands = true};
        if (!options.player.empty())
            serverOptions.preparedPlayer =
                server::loadPreparedPlayer(TIDELARK_TESTS_FOLDER "/players/" + options.player + ".json");
        _server = std::make_unique<server::InProcessServer>(std::move(serverOptions), _clock);
        if (!options.wireLog.empty()) _server->logWireTo(options.wireLog);
    }
    return *_server;
}

void Journey::runFrame() {
    Application& application = game();
    const double realSeconds = options.remoteServer || options.window ? _pacer.waitForNextFrame() : 0;
    const double seconds = options.remoteServer ? realSeconds : frameSeconds;
    _clock.advance(seconds);
    application.frame(seconds);
    failOnReportedError();
}

void Journey::runFor(double seconds) {
    const double end = _clock.monotonicSeconds() + seconds - frameSeconds / 2;
    while (_clock.monotonicSeconds() < end) runFrame();
}

bool Journey::runUntil(const std::function<bool()>& condition) {
    game();
    const double end = _clock.monotonicSeconds() + timeLimit;
    while (!condition()) {
        if (_clock.monotonicSeconds() >= end) return false;
        runFrame();
    }
    return true;
}

void Journey::skipTime(double seconds) {
    if (options.remoteServer) fail("real time cannot be skipped: run without --config-url");
    _clock.advance(seconds);
}

void Journey::noteError(std::string_view text) {
    if (std::ranges::none_of(_allowedErrors, [&](const auto& allowed) { return text.find(allowed) != text.npos; }))
        _errors.emplace_back(text);
}

void Journey::failOnReportedError() {
    if (!_errors.empty()) fail("the game reported {}", fmt::join(std::exchange(_errors, {}), "\n  and "));
}

} // namespace tidelark
