#include "engine/tween/tween_state.h"

#include "engine/async/error_reporting.h"
#include "engine/describe/describe.h"

#include <cmath>

namespace tidelark {
namespace {

/// Frame times that should add up to a duration can fall short of it by rounding.
constexpr double timeTolerance = 1e-6;

} // namespace

DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental);

TweenState::TweenState(Owner owner, float seconds) : owner(std::move(owner)), duration(seconds > 0 ? seconds : 0) {}

double TweenState::length() const {
    return passes < 0 ? INFINITY : delay + duration * passes;
}

TweenCallbacks& TweenState::callbacks() {
    if (!_callbacks) _callbacks = std::make_unique<TweenCallbacks>();
    return *_callbacks;
}

void TweenState::moveTo(double newTime, Notify notify) {
    if (newTime + timeTolerance < delay) {
        rewind();
        time = newTime;
        return;
    }
    time = newTime;
    const bool atEnd = newTime + timeTolerance >= length();
    if (atEnd && _complete) return;
    _complete = false;

    const bool starting = !std::exchange(_started, true);
    if (starting) {
        raise(&TweenCallbacks::start, notify);
        if (ended()) return;
        if (!std::exchange(_begun, true)) begin();
    }
    const Moment moment = momentAt(std::max(newTime - delay, 0.0), atEnd);
    show(moment, notify);
    const bool looped = moment.pass > std::exchange(_pass, moment.pass);
    if (_callbacks) {
        raise(&TweenCallbacks::update, notify);
        if (looped && !starting) raise(&TweenCallbacks::loop, notify);
    }
    // A callback may have killed or rewound the tween.
    if (atEnd && time == newTime && !ended()) finish(notify);
}

TweenState::Moment TweenState::momentAt(double playedSeconds, bool atEnd) const {
    if (atEnd) return {duration, passes - 1};
    if (passes == 1 || duration == 0) return {std::min(playedSeconds, duration), 0};
    // Dividing is the slowest part of a step. Well inside the pass of the last step, further from its edges than any
    // rounding reaches, the quotient would name that pass again, so only a step near an edge divides.
    const double shifted = playedSeconds + timeTolerance;
    double pass = double(_pass);
    const double margin = 1e-9 * (pass + 1) * duration;
    if (!(shifted > pass * duration + margin && shifted < (pass + 1) * duration - margin))
        pass = double(std::int64_t(std::min(shifted / duration, 1e15))); // nothing is negative, so this floors
    return {std::max(playedSeconds - pass * duration, 0.0), std::int64_t(pass)};
}

float TweenState::progressAt(Moment moment) const {
    float fraction = duration > 0 ? float(moment.seconds / duration) : _started;
    if (runsBackwards(moment.pass)) fraction = 1 - fraction;
    const float progress = ease == Ease::Custom && !curve.empty() ? curve.evaluate(fraction * curve.endTime())
                                                                  : evaluateEase(ease, fraction);
    return loopType == LoopType::Incremental ? progress + float(moment.pass) : progress;
}

void TweenState::finish(Notify notify) {
    // A silent jump to the end leaves the completion to the next step.
    if (notify == Notify::Nobody && !nested) return;
    _complete = true;
    _killed = !nested;
    if (!_callbacks || notify == Notify::Nobody) return;
    runGuarded(_callbacks->complete);
    if (_callbacks->finished) _callbacks->finished->tryResolve();
}

void TweenState::rewind() {
    time = 0;
    _pass = 0;
    _complete = false;
    if (std::exchange(_started, false) && _begun) showStart();
}

void TweenState::kill() {
    _killed = true;
    if (_callbacks && _callbacks->finished) _callbacks->finished->tryResolve();
}

void TweenState::abandon() {
    _killed = true;
    // One that has settled may be in the middle of resuming its waiters.
    if (_callbacks && _callbacks->finished && _callbacks->finished->isPending()) _callbacks->finished.reset();
}

void TweenState::raise(Action<> TweenCallbacks::* kind, Notify notify) const {
    if (_callbacks && notify == Notify::Callbacks && !_killed) runGuarded(_callbacks.get()->*kind);
}

} // namespace tidelark
