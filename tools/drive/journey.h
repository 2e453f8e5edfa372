// One scripted run: the games, the server they talk to, and the time that passes for all. Each starts when a step first
// needs it, so the opening lines of a journey can still change the options. The first game is "me"; `as NAME` adds
// another, with its own data folder and account, and makes it the one that the following steps touch. Every frame runs
// each game that is running, in the order they were added, each on its own lane.
#pragma once

#include "engine/application/application.h"
#include "engine/application/frame_pacer.h"
#include "engine/async/error_reporting.h"
#include "engine/render/bitmap.h"
#include "platform/clock.h"
#include "server/limits.h"
#include "tools/drive/script.h"
#include "ui_framework/launch_options.h"

#include <fmt/format.h>

#include <functional>

namespace tidelark {

namespace server {
class InProcessServer;
}

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw StepFailed(fmt::format(format, std::forward<Args>(args)...));
}

struct JourneyOptions {
    LaunchOptions launch;
    /// Real sockets and real time, in place of the in-process server and the manual clock.
    bool remoteServer = false;
    bool window = false;
    std::uint64_t seed = 1;
    std::string player;
    /// The in-process server's, as its `--limit` would set them.
    server::Limits serverLimits;
    std::string firstScene{bootSceneName};
    Path wireLog;
    Path shotFolder;
    /// Where the run's pictures are also tiled into one, smaller; empty for none.
    Path contactSheet;
};

class Journey {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    static constexpr std::string_view firstGameName = "me";

    explicit Journey(JourneyOptions options);
    ~Journey();

    /// The current game, which starts if it is not running. Steps run on its lane.
    Application& game();
    bool gameIsRunning() const;
    /// Ends the current game as closing its window would. Its data folder and the server stay.
    void quitGame();
    /// Ends every game, each on its lane.
    void quitGames();

    /// Makes the game of that name current, adding it first if there is none.
    void switchTo(const std::string& name);
    /// The current game's name, and its place among them, from 0.
    const std::string& playing() const;
    std::size_t playingNumber() const { return _current; }
    /// Of those added so far, in order.
    std::vector<std::string> gameNames() const;
    /// The files that --wire-log names, one a game so far; none without it.
    std::vector<Path> wireLogs() const;
    /// Only one game has been added: reports need not name it.
    bool playsAlone() const { return _seats.size() == 1; }
    /// Runs `work` on the current game's lane, as steps run.
    void onCurrentLane(const std::function<void()>& work);
    /// Runs `work` as a step of that game would run: it is the current game meanwhile.
    void playAs(const std::string& name, const std::function<void()>& work);
    /// The user id of the account that the game has logged in with, now or last. Fails when it never has.
    std::string accountOf(const std::string& name);
    /// The same, or none when it never has.
    std::optional<std::string> knownAccountOf(const std::string& name);
    server::InProcessServer& server();
    bool serverIsRunning() const { return _server != nullptr; }

    /// On the manual clock.
    double seconds() const { return _clock.monotonicSeconds(); }
    /// The same, less the time that was skipped, in which no game ran.
    double playedSeconds() const { return seconds() - _skippedSeconds; }
    /// Grows with every frame and every game started or ended: what was read of a game holds while it stays.
    std::uint64_t changes() const { return _changes; }
    void runFrame();
    void runFor(double seconds);
    /// Runs frames until the condition holds; false when `timeLimit` has passed first.
    bool runUntil(const std::function<bool()>& condition);
    /// Calls `watcher` on the current game's lane after each frame that game runs, until `stopWatching` is given what
    /// this returned.
    std::size_t watchFrames(std::function<void()> watcher);
    void stopWatching(std::size_t watch);
    /// Moves the manual clock without running a frame.
    void skipTime(double seconds);

    /// From now on a reported exception with this text in it does not fail the journey.
    void allowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    /// Fails the journey at the end of the frame, as a reported exception does.
    void noteError(std::string_view text);
    void failOnReportedError();
    /// The game that the journey failed in: the one whose step or turn failed, or whose error was reported; else the
    /// current one.
    const std::string& failedGame() const;

    /// The current game's. Those that all games share (seed, server, window, pictures) are the same in each.
    JourneyOptions options;
    double timeLimit = 30;
    /// The pictures saved so far, made small for the contact sheet.
    std::vector<Bitmap> sheetPictures;

private:
    struct Game;
    struct Seat;

    Seat& seat() { return *_seats[_current]; }
    Seat& seatOf(const std::string& name);
    void startGame(Seat& seat);

    TemporaryFolder _scratch;
    ManualClock _clock;
    double _skippedSeconds = 0;
    std::uint64_t _changes = 0;
    FramePacer _pacer;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _errors;
    /// The game that reported the first of `_errors`.
    std::string _erredIn;
    std::string _failedIn;
    std::unique_ptr<server::InProcessServer> _server;
    std::vector<std::unique_ptr<Seat>> _seats;
    std::size_t _current = 0;
    std::size_t _lastWatch = 0;
};

} // namespace tidelark
