/*
 * Swaps the engine's time scale for a new one while stacking the old, and gives the stacked ones
 * back in reverse order.
 */
#include "core/time/time_scale.h"

#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"

#include <utility>
#include <vector>

namespace tidelark {
namespace {

thread_local std::vector<float> timeScales;
const FrameSystem scaleReset(FramePhase::Input, nullptr, TimeScale::resetToDefault);

} // namespace

float TimeScale::get() {
    return Time::timeScale;
}

void TimeScale::push(float scale) {
    // The stack holds the replaced scales, not the current one: from 1, pushing 0.5 and then 0.2
    // leaves 1 and 0.5 stacked, and a pop returns to 0.5.
    timeScales.push_back(std::exchange(Time::timeScale, scale));
}

void TimeScale::pop() {
    if (timeScales.empty()) return resetToDefault();
    Time::timeScale = timeScales.back();
    timeScales.pop_back();
}

void TimeScale::resetToDefault() {
    Time::timeScale = 1;
    timeScales.clear();
}

} // namespace tidelark
