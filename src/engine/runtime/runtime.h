// One run of the engine: its scenes, clock, waits and workers. One exists at a time, and nothing outlives it.
#pragma once

#include "engine/async/workers.h"

#include <functional>

namespace tidelark {

class Runtime {
public:
    explicit Runtime(WorkerMode workers = WorkerMode::FrameBoundary);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs every FramePhase once. `seconds` is the real time since the last frame; `render` is called in its phase.
    void frame(double seconds, const std::function<void()>& render = {});

    /// These tell the active components, when the state changes.
    void setPaused(bool paused);
    void setFocused(bool focused);
    bool paused() const { return _paused; }

    /// Asks whoever runs the frames to stop.
    static void requestQuit();
    static bool quitRequested();

private:
    bool _paused = false;
    bool _focused = true;
};

} // namespace tidelark
