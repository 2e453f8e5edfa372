// A stack over the engine's time scale, for slow motion that gives back what was there before.
#pragma once

namespace tidelark {

struct TimeScale {
    static float get();
    static void push(float scale);
    /// With nothing pushed, goes back to 1.
    static void pop();
    static void resetToDefault();
};

} // namespace tidelark
