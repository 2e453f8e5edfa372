// The engine as a running program: the runtime, fed with input and drawn, in a window or with no display at all.
// A platform must be installed for as long as it exists.
#pragma once

#include "engine/math/vector.h"
#include "engine/runtime/runtime.h"
#include "platform/display/input_event.h"

#include <memory>
#include <optional>
#include <string_view>

namespace tidelark {

class Window;

/// Without a window nothing is drawn until someone asks for a picture.
enum class Display { Window, None };

struct ApplicationSettings {
    Display display = Display::None;
    std::optional<Vector2Int> size;
    WorkerMode workers = WorkerMode::FrameBoundary;
};

class Application {
public:
    /// Throws DisplayUnavailable.
    explicit Application(const ApplicationSettings& settings);
    ~Application();

    void start(std::string_view firstScene);
    /// Runs frames in real time until the game or the player asks to quit.
    void run();
    /// Takes the window's events and, unless in the background, runs one frame.
    void frame(double seconds);

    /// The game stands still, and is told at its next frame how long that was.
    void enterBackground();
    void enterForeground();

private:
    void takeWindowEvents();
    void handle(WindowEvent event);
    void draw();

    std::unique_ptr<Window> _window;
    std::optional<Runtime> _runtime;
    double _secondsSinceFrame = 0;
};

} // namespace tidelark
