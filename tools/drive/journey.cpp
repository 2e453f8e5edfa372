/*
 * Drives one or more games in one process, against a server in the same process or a remote one.
 * Each game has a seat with its own lane, data folder and error observer; `options` holds those of
 * the current game, and switchTo swaps them with the seat's copy. Games and the server are made on
 * first use. runFrame moves the shared clock and gives every running game a frame on its lane, and
 * runFor and runUntil build on it. Errors that games report are gathered and raised once the frame
 * is over.
 */
#include "tools/drive/journey.h"

#include "engine/content/resources.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "platform/codec/digest.h"
#include "platform/codec/secure_random.h"
#include "platform/log_tag.h"
#include "platform/net/system_network.h"
#include "platform/platform.h"
#include "server/fronts/in_process_server.h"
#include "server/game/adventures/adventures.h"
#include "server/game/offers/messages_of_the_day.h"
#include "server/game/prepared_player.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "tools/drive/lane.h"

#include <algorithm>

namespace tidelark {

// The order of members matters: the platform refers to the clock and both clients, so they are
// built before it and destroyed after it, and the application goes first.
struct Journey::Game {
    Game(Journey& journey, const JourneyOptions& options, bool first, const Path& wireLog)
        : http(options.remoteServer ? makeSystemHttpClient(options.launch.settings.caFile)
                                    : journey.server().makeHttpClient()),
          sockets(options.remoteServer ? makeSystemWebSocketClient(options.launch.settings.caFile)
                                       : journey.server().makeWebSocketClient(wireLog)),
          platform(options.launch.settings, options.remoteServer ? static_cast<Clock&>(realClock) : journey._clock,
                   *http, *sockets),
          // One window at most, the first game's: the others are drawn only for pictures.
          application(
              {.display = options.window && first ? Display::Window : Display::None, .size = options.launch.size}) {}

    // Used with a remote server only; otherwise the platform runs on the journey's clock.
    RealClock realClock;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WebSocketClient> sockets;
    Platform platform;
    Application application;
};

// What belongs to one game and outlasts its restarts. Seats are held by pointer, so references to
// them stay valid when more are added.
struct Journey::Seat {
    std::string name;
    std::size_t number;
    Lane& lane;
    /// Kept here while another game is current.
    JourneyOptions options;
    /// Those after the first keep their data and wire log apart; the server logs the first game's sockets itself.
    std::optional<TemporaryFolder> folder;
    Path wireLog;
    // The account last seen logged in; it stays after the game quits.
    std::string userId;
    /// Made and destroyed on the lane, whose reports it sees.
    std::optional<ErrorObserver> observer;
    std::unique_ptr<Game> game;
    std::vector<std::pair<std::size_t, std::function<void()>>> watchers;
};

namespace {

/// "wire.jsonl" gives "wire.rival.jsonl".
Path wireLogOf(const Path& first, const std::string& name) {
    // No log for the first game means none for the others.
    if (first.empty()) return {};
    return first.parent_path() / (first.stem().string() + "." + name + first.extension().string());
}

} // namespace

Journey::Journey(JourneyOptions givenOptions) : options(std::move(givenOptions)) {
    Path& dataFolder = options.launch.settings.dataFolder;
    if (dataFolder.empty()) dataFolder = _scratch.path();
    // The games and the server in process share a key of this run's own; none is built in.
    std::string& standInKey = options.launch.settings.facebookStandInKey;
    // Set before any game or the server is made, since both must get the same key.
    if (standInKey.empty() && !options.remoteServer) standInKey = toHex(secureRandomBytes(32));
    // The first game lives on the lane that makes the journey; later ones get a lane of their own.
    auto& first =
        *_seats.emplace_back(new Seat{.name = std::string(firstGameName), .number = 0, .lane = Lane::current()});
    first.observer.emplace([this](const Error& error, ErrorSource) { noteError(error.toString()); });
}

Journey::~Journey() {
    for (auto& each : _seats)
        each->lane.run([&] {
            // The game goes before its observer, so errors during its shutdown are still noted.
            each->game.reset();
            each->observer.reset();
        });
}

bool Journey::gameIsRunning() const {
    return _seats[_current]->game != nullptr;
}

// Starts the game on the calling thread; playAs is what brings a step onto the right lane.
Application& Journey::game() {
    Seat& current = seat();
    if (!current.game) startGame(current);
    return current.game->application;
}

void Journey::startGame(Seat& seat) {
    ++_changes;
    // Seed 7 gives the first game 7 and the second 8, so games differ but a run can be repeated.
    // It comes before the game is built, so that startup draws from it too.
    Random::shared().seed(options.seed + seat.number);
    seat.game = std::make_unique<Game>(*this, options, seat.number == 0, seat.wireLog);
    // Added before the first scene starts, so that the scene can already use it.
    addContentFolder(options.launch.settings.contentFolder.parent_path() / "test-content");
    seat.game->application.start(options.firstScene);
}

// The seat stays, so the next call of game() starts a new game with the same data folder.
void Journey::quitGame() {
    ++_changes;
    seat().game.reset();
}

void Journey::quitGames() {
    ++_changes;
    for (auto& each : _seats) each->lane.run([&] { each->game.reset(); });
}

void Journey::switchTo(const std::string& name) {
    const auto found = std::ranges::find(_seats, name, &Seat::name);
    // Saved before _current changes, as seat() follows it. Otherwise changes made to the current
    // options would be lost or land in the wrong seat.
    seat().options = options;
    if (found != _seats.end()) {
        _current = std::size_t(found - _seats.begin());
        options = seat().options;
        return;
    }
    // The size is read before the seat is added, so the second game gets number 1.
    auto& added = *_seats.emplace_back(new Seat{.name = name, .number = _seats.size(), .lane = Lane::start()});
    // A new game starts from the options of the game that was current, apart from the data folder.
    added.options = options;
    Path& dataFolder = added.options.launch.settings.dataFolder;
    dataFolder = added.folder.emplace().path();
    // options.wireLog is still the first game's path, which new games inherit, so a third game's
    // log is not named after the second's.
    added.wireLog = wireLogOf(options.wireLog, name);
    if (!added.wireLog.empty()) writeFileAtomically(added.wireLog, "");
    added.lane.run([&] {
        // The name is captured by value because the observer outlives this call.
        added.observer.emplace([this, name](const Error& error, ErrorSource) {
            noteError(fmt::format("{}: {}", name, error.toString()));
        });
        setThreadLogTag(name);
    });
    // Once there are two, the first game's lines are told apart as well.
    _seats.front()->lane.run([] { setThreadLogTag(firstGameName); });
    _current = _seats.size() - 1;
    options = added.options;
}

const std::string& Journey::playing() const {
    return _seats[_current]->name;
}

std::vector<std::string> Journey::gameNames() const {
    std::vector<std::string> names;
    names.reserve(_seats.size());
    for (const auto& each : _seats) names.push_back(each->name);
    return names;
}

std::vector<Path> Journey::wireLogs() const {
    std::vector<Path> logs;
    // Whichever game is current, this is the first game's log, as the others inherit the path.
    if (options.wireLog.empty()) return logs;
    logs.push_back(options.wireLog);
    for (const auto& each : _seats)
        if (!each->wireLog.empty()) logs.push_back(each->wireLog);
    return logs;
}

void Journey::onCurrentLane(const std::function<void()>& work) {
    seat().lane.run(work);
}

// Returns to the game that was current before, also when the work throws, so calls can be nested.
// The innermost failing game is the one remembered.
void Journey::playAs(const std::string& name, const std::function<void()>& work) {
    const std::string before = playing();
    switchTo(name);
    try {
        onCurrentLane(work);
    } catch (...) {
        // The report describes the game that failed, which is the one that another's error surfaced in only when
        // its own failed nothing.
        if (_failedIn.empty()) _failedIn = name;
        switchTo(before);
        throw;
    }
    switchTo(before);
}

Journey::Seat& Journey::seatOf(const std::string& name) {
    const auto found = std::ranges::find(_seats, name, &Seat::name);
    if (found == _seats.end()) fail("no game is called {}: the games are {}", name, fmt::join(gameNames(), ", "));
    return **found;
}

std::string Journey::accountOf(const std::string& name) {
    auto known = knownAccountOf(name);
    if (!known) fail("{} has not logged in yet", name);
    return std::move(*known);
}

// Asks on the game's own lane. If it is not running or not logged in, the account seen last is
// given, or nothing if there was none.
std::optional<std::string> Journey::knownAccountOf(const std::string& name) {
    Seat& named = seatOf(name);
    named.lane.run([&] {
        if (const Ref<User> user = named.game ? loggedInUser() : nullptr) named.userId = user->id;
    });
    if (named.userId.empty()) return std::nullopt;
    return named.userId;
}

server::InProcessServer& Journey::server() {
    if (options.remoteServer) fail("this step needs the in-process server: run without --config-url");
    if (!_server) {
        // The server follows the first game even when another one asks for it first. While the
        // first game is current, its seat's copy may be out of date, so `options` is read instead.
        // Later changes to the options do not reach a server that is already made.
        const JourneyOptions& first = _current == 0 ? options : _seats[0]->options;
        server::ServerOptions serverOptions{.dataFolder = first.launch.settings.dataFolder / "server",
                                            .seed = first.seed,
                                            .debugCommands = true,
                                            .facebookStandInKey = first.launch.settings.facebookStandInKey,
                                            .limits = first.serverLimits};
        if (!first.player.empty())
            serverOptions.preparedPlayer =
                server::loadPreparedPlayer(TIDELARK_TESTS_FOLDER "/players/" + first.player + ".json");
        // Shares the journey's clock, so skipped time passes for the server and the games alike.
        _server = std::make_unique<server::InProcessServer>(std::move(serverOptions), _clock);
        // Journeys were written for a game without adventures or messages of the day; those about them turn them on.
        server::holdAdventures(true);
        server::holdMessagesOfTheDay(true);
        if (!first.wireLog.empty()) _server->logWireTo(first.wireLog);
    }
    return *_server;
}

void Journey::runFrame() {
    game();
    // Without a window or a remote server nothing has to keep pace with real time, so frames run
    // as fast as they can.
    const double realSeconds = options.remoteServer || options.window ? _pacer.waitForNextFrame() : 0;
    // A remote server lives in real time, so the measured time counts; in process each frame has
    // the same length.
    const double seconds = options.remoteServer ? realSeconds : frameSeconds;
    _clock.advance(seconds);
    ++_changes;
    // Games that are not current run as well, but the clock has moved just once for all of them.
    for (auto& each : _seats)
        if (each->game)
            each->lane.run([&] {
                each->game->application.frame(seconds);
                // Runs on the game's lane after its frame. A watcher must not add or remove
                // watchers of its own game, as this walks the list.
                for (const auto& [watch, watcher] : each->watchers) watcher();
            });
    // Waits until all games have had their frame, so that their errors end up in one failure.
    failOnReportedError();
}

void Journey::runFor(double seconds) {
    // Half a frame less keeps rounding from adding a frame: four frames' worth ends at 3.5, so
    // exactly four run. Zero seconds run none.
    const double end = _clock.monotonicSeconds() + seconds - frameSeconds / 2;
    while (_clock.monotonicSeconds() < end) runFrame();
}

bool Journey::runUntil(const std::function<bool()>& condition) {
    game();
    const double end = _clock.monotonicSeconds() + timeLimit;
    // Checked before the first frame, so a condition that already holds costs no time, and once
    // more after the last frame. The limit counts on the journey's clock.
    while (!condition()) {
        if (_clock.monotonicSeconds() >= end) return false;
        runFrame();
    }
    return true;
}

// Numbers are unique across all games, so stopWatching needs no game and ignores a number it does
// not find.
std::size_t Journey::watchFrames(std::function<void()> watcher) {
    seat().watchers.emplace_back(++_lastWatch, std::move(watcher));
    return _lastWatch;
}

void Journey::stopWatching(std::size_t watch) {
    for (auto& each : _seats)
        std::erase_if(each->watchers, [&](const auto& watcher) { return watcher.first == watch; });
}

void Journey::skipTime(double seconds) {
    if (options.remoteServer) fail("real time cannot be skipped: run without --config-url");
    // No frames run for the skipped time: games find a later clock, but their next frame is as
    // short as usual.
    _clock.advance(seconds);
    _skippedSeconds += seconds;
}

const std::string& Journey::failedGame() const {
    return _failedIn.empty() ? playing() : _failedIn;
}

void Journey::noteError(std::string_view text) {
    // An error is dropped if it contains any allowed text.
    if (std::ranges::any_of(_allowedErrors, [&](const auto& allowed) { return text.find(allowed) != text.npos; }))
        return;
    // Each game reports on its own lane, whichever game is current.
    const auto reporting = std::ranges::find_if(_seats, [](const auto& each) { return each->lane.isCurrent(); });
    // Remembers the game of the first error only, as that is the one to blame for the failure.
    if (_errors.empty() && reporting != _seats.end()) _erredIn = (*reporting)->name;
    _errors.emplace_back(text);
}

void Journey::failOnReportedError() {
    if (_errors.empty()) return;
    // A game that playAs already recorded as failed keeps its place.
    if (_failedIn.empty()) _failedIn = std::exchange(_erredIn, {});
    // Empties the list, so that the same errors are not raised again on the next frame.
    fail("the game reported {}", fmt::join(std::exchange(_errors, {}), "\n  and "));
}

} // namespace tidelark
