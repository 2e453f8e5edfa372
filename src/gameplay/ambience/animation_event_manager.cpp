/*
 * Sets the global time scale, either at once or frame by frame over `speedRampTime`.
 */
#include "gameplay/ambience/animation_event_manager.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {

DESCRIBE(AnimationEventManager, Component) {
    FIELDS(slowMoPercent, speedRampTime);
    METHODS(SlowMoStart, SlowMoEnd, SetPlaybackSpeed);
}

void AnimationEventManager::SetPlaybackSpeed(float speed) {
    Time::timeScale = speed;
}

Routine AnimationEventManager::rampTimeScale(float end) {
    if (speedRampTime == 0) Time::timeScale = end;
    const float start = Time::timeScale;
    // After 0.04 of 0.16 seconds the share is 0.25, so a ramp from 1 to 0.25 stands at 0.8125. A
    // zero ramp time never enters the loop, which would divide by it.
    for (float timeLeft = speedRampTime; timeLeft > 0; co_await nextFrame()) {
        timeLeft -= Time::deltaTime();
        Time::timeScale = lerp(start, end, 1 - timeLeft / speedRampTime);
    }
}

} // namespace tidelark
