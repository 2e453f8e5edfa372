/*
 * Works out its progress from the time since construction whenever it is asked, so nothing has to
 * advance it.
 */
#include "engine/ui/list/expand_animation.h"

#include "engine/runtime/frame_time.h"
#include "engine/tween/ease.h"

#include <cmath>

namespace tidelark {

// `now()` reads `_clock`, which therefore has to be declared before `_start`.
ExpandAnimation::ExpandAnimation(Clock clock, float seconds, int itemIndex, float initialAmount, float targetAmount)
    : _clock(clock),
      _start(now()),
      _seconds(seconds),
      _itemIndex(itemIndex),
      _initial(initialAmount),
      _target(targetAmount) {}

float ExpandAnimation::amount() const {
    return std::lerp(_initial, _target, progress());
}

float ExpandAnimation::inverseAmount() const {
    return std::lerp(_target, _initial, progress());
}

double ExpandAnimation::now() const {
    return _clock == Clock::Real ? Time::preciseUnscaledTime() : Time::preciseTime();
}

float ExpandAnimation::progress() const {
    const double elapsed = now() - _start;
    // A duration of zero, also after `forceDone`, counts as finished here and never reaches the
    // division.
    return elapsed >= _seconds ? 1 : evaluateEase(Ease::OutSine, float(elapsed / _seconds));
}

} // namespace tidelark
