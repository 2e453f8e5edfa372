// The frame's clock, in seconds since the runtime began. It stands still during a frame.
#pragma once

#include <cstdint>

namespace tidelark {

class Time {
public:
    /// Game time: real time, limited to maximumDeltaTime a frame and multiplied by timeScale.
    static float deltaTime() { return _now.delta; }
    static float time() { return float(_now.time); }
    static double preciseTime() { return _now.time; }

    static float unscaledDeltaTime() { return _now.unscaledDelta; }
    static float unscaledTime() { return float(_now.unscaledTime); }
    static double preciseUnscaledTime() { return _now.unscaledTime; }

    static int64_t frameCount() { return _now.frame; }

    static inline thread_local float timeScale = 1;
    static inline thread_local float fixedDeltaTime = 1.0f / 60;
    static inline thread_local float maximumDeltaTime = 1.0f / 12;
    static inline thread_local int targetFrameRate = 60;

private:
    friend class Runtime;

    struct Moment {
        float delta;
        float unscaledDelta;
        double time;
        double unscaledTime;
        int64_t frame;
    };
    static inline thread_local Moment _now{};
};

} // namespace tidelark
