// Requests to the application as a whole, and the notice that it was paused or resumed.
#pragma once

#include "core/events/event_bus.h"
#include "engine/time/instant.h"

namespace tidelark {

struct ApplicationExt {
    static void Quit();
    static void neverSleep();
    static void resetSleepTimeout();
};

struct ApplicationPauseEvent : Quillon::EventBase {
    explicit ApplicationPauseEvent(std::optional<Duration> durationPaused = {}) : durationPaused(durationPaused) {}

    /// Present when the application resumes.
    std::optional<Duration> durationPaused;
    bool isPaused() const { return !durationPaused; }
};

} // namespace tidelark
