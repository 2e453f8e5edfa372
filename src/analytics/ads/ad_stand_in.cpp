/*
 * Runs a timed countdown frame by frame and tells its listeners of the progress; running out,
 * finishing and closing all go through one ending, which settles the task that play gave.
 */
#include "analytics/ads/ad_stand_in.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"

#include <cmath>

namespace tidelark {

DESCRIBE(AdStandIn, Component) {
    FIELDS(onCountdown, onProgress, onEnded);
    METHODS(close);
}

Task<bool> AdStandIn::play(float seconds) {
    if (ending) end(false);
    // The minimum keeps the division by length sound.
    length = std::max(seconds, 0.1f);
    elapsed = 0;
    shownSecond = -1;
    onUpdate();
    return ending.emplace();
}

void AdStandIn::close() {
    if (ending) end(false);
}

void AdStandIn::finish() {
    if (ending) end(true);
}

void AdStandIn::onUpdate() {
    if (!ending) return;
    // Real time: a paused or slowed game does not make the video longer.
    elapsed += Time::unscaledDeltaTime();
    if (elapsed >= length) {
        end(true);
        return;
    }
    onProgress(elapsed / length);
    // Rounded up and sent only on change: 4.2 seconds left shows "5".
    if (const int second = int(std::ceil(length - elapsed)); second != shownSecond) {
        shownSecond = second;
        onCountdown(std::to_string(second));
    }
}

void AdStandIn::end(bool watched) {
    // Emptied before anyone is told, so a listener that calls close finds nothing to end.
    const auto promise = std::exchange(ending, std::nullopt);
    onProgress(1);
    onEnded();
    promise->resolve(watched);
}

} // namespace tidelark
