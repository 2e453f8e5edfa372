// Holds a loop to Time::targetFrameRate.
#pragma once

#include <chrono>

namespace tidelark {

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    double waitForNextFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _due = _lastFrame;
};

} // namespace tidelark
