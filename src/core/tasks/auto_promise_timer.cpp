/*
 * A new wait is queued as pending, moves to the running list at the end of an update, and is
 * tested on each update after that. It leaves the list when its condition gives the awaited
 * answer, throws, or can no longer be called, or when it is cancelled.
 */
#include "core/tasks/auto_promise_timer.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {

DESCRIBE(AutoPromiseTimer, Component) {}

Task<> AutoPromiseTimer::WaitFor(float seconds) {
    return WaitUntil(noOwner, [seconds](const TimeData& time) { return time.elapsedTime >= seconds; });
}

Task<> AutoPromiseTimer::add(Callback<bool(TimeData)> condition, bool endsWhen) {
    return pendingPromises.emplace_back(makeRef<PromiseTimerWrapper>(std::move(condition), endsWhen))->wrappedPromise;
}

bool AutoPromiseTimer::Cancel(const PromiseBase& promise) {
    for (auto* list : {&pendingPromises, &_running}) {
        const auto wait =
            firstOrDefault(*list, [&](const auto& candidate) { return candidate->wrappedPromise == promise; });
        if (wait) return std::erase(*list, wait) > 0;
    }
    return false;
}

void AutoPromiseTimer::Update(float deltaTime) {
    // Walks a copy, since a condition or a continuation may change the list, and skips waits
    // removed meanwhile.
    for (const auto& wait : std::vector(_running))
        if (contains(_running, wait)) advance(wait, deltaTime);
}

void AutoPromiseTimer::advance(const Ref<PromiseTimerWrapper>& wait, float deltaTime) {
    // The wait is dropped without settling its promise.
    if (!wait->condition.callable()) return (void)std::erase(_running, wait);
    wait->elapsed += deltaTime;
    Error failure;
    try {
        if (wait->condition({float(wait->elapsed), deltaTime, ++wait->updates}) != wait->endsWhen) return;
    } catch (...) {
        failure = Error::current();
    }
    // Removed before it settles, so a Cancel from a continuation returns false.
    std::erase(_running, wait);
    if (failure) wait->wrappedPromise.state().fail(failure, ErrorSource::Promise);
    else wait->wrappedPromise.tryResolve();
}

void AutoPromiseTimer::onUpdate() {
    // Running waits advance before pending ones join, so a new wait is not charged for time before
    // it began.
    Update(Time::unscaledDeltaTime());
    _running.insert(_running.end(), pendingPromises.begin(), pendingPromises.end());
    pendingPromises.clear();
}

} // namespace tidelark
