// One scripted run: the game, the server it talks to, and the time that passes for both. Each starts when a step first
// needs it, so the opening lines of a journey can still change the options.
#pragma once

#include "engine/application/application.h"
#include "engine/application/frame_pacer.h"
#include "engine/async/error_reporting.h"
#include "engine/render/bitmap.h"
#include "platform/clock.h"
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
    std::string firstScene{bootSceneName};
    Path wireLog;
    Path shotFolder;
    /// Where the run's pictures are also tiled into one, smaller; empty for none.
    Path contactSheet;
};

class Journey {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit Journey(JourneyOptions options);
    ~Journey();

    Application& game();
    bool gameIsRunning() const { return _game != nullptr; }
    /// Ends the game as closing its window would. Its data folder and the server stay.
    void quitGame();
    server::InProcessServer& server();
    bool serverIsRunning() const { return _server != nullptr; }

    /// On the manual clock.
    double seconds() const { return _clock.monotonicSeconds(); }
    void runFrame();
    void runFor(double seconds);
    /// Runs frames until the condition holds; false when `timeLimit` has passed first.
    bool runUntil(const std::function<bool()>& condition);
    /// Moves the manual clock without running a frame.
    void skipTime(double seconds);

    /// From now on a reported exception with this text in it does not fail the journey.
    void allowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    /// Fails the journey at the end of the frame, as a reported exception does.
    void noteError(std::string_view text);
    void failOnReportedError();

    JourneyOptions options;
    double timeLimit = 30;
    /// The pictures saved so far, made small for the contact sheet.
    std::vector<Bitmap> sheetPictures;

private:
    struct Game;

    TemporaryFolder _scratch;
    ManualClock _clock;
    FramePacer _pacer;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _errors;
    ErrorObserver _errorObserver;
    std::unique_ptr<server::InProcessServer> _server;
    std::unique_ptr<Game> _game;
};

} // namespace tidelark
