#include "engine/async/waits.h"

#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"

#include <deque>

namespace tidelark {
namespace {

// Sixty steps of 1/60 must make a second.
constexpr double timeTolerance = 1e-5;

struct Wait {
    Promise<> promise;
    CancellationToken token;
    int64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    Callback<bool()> condition;

    void poll() const {
        if (token.isCancelled() || condition.owner().gone()) return (void)promise.tryCancel();
        if (Time::frameCount() < frame || Time::preciseTime() + timeTolerance < time ||
            Time::preciseUnscaledTime() + timeTolerance < unscaledTime)
            return;
        try {
            if (condition && !condition()) return;
        } catch (...) {
            return (void)promise.state().fail(Error::current(), ErrorSource::Task);
        }
        promise.tryResolve();
    }

    // A condition may read the frame of a routine that has been stopped, so an unwanted wait is never polled.
    bool open() const { return promise.isPending() && promise.state().wanted(); }
};

class WaitList {
public:
    Task<> add(Wait wait) {
        if (wait.token.isCancelled()) return Promise<>::rejected(Cancelled());
        return _waits.emplace_back(std::move(wait)).promise;
    }

    void poll() {
        for (size_t index = 0, count = _waits.size(); index < count; ++index)
            if (_waits[index].open()) _waits[index].poll();
        // Freed once the list is whole again, since what they hold may start new waits as it goes.
        std::vector<Wait> closed;
        std::erase_if(_waits, [&](const Wait& wait) { return !wait.open() && (closed.push_back(wait), true); });
    }

    void clear() {
        while (!_waits.empty()) std::exchange(_waits, {});
    }

private:
    std::deque<Wait> _waits; // Elements stay in place while a resumed task adds more.
};

thread_local WaitList frameWaits;
thread_local WaitList endOfFrameWaits;

const FrameSystem frameWaitSystem(FramePhase::Tasks, [] { frameWaits.poll(); }, [] { frameWaits.clear(); });
const FrameSystem
    endOfFrameSystem(FramePhase::EndOfFrame, [] { endOfFrameWaits.poll(); }, [] { endOfFrameWaits.clear(); });

} // namespace

Task<> nextFrame() {
    return waitFrames(1);
}

Task<> waitFrames(int count, const CancellationToken& token) {
    return frameWaits.add({.token = token, .frame = Time::frameCount() + count});
}

Task<> endOfFrame() {
    return endOfFrameWaits.add({});
}

Task<> delay(float seconds, const CancellationToken& token) {
    return frameWaits.add({.token = token, .time = Time::preciseTime() + seconds});
}

Task<> realDelay(float seconds, const CancellationToken& token) {
    return frameWaits.add({.token = token, .unscaledTime = Time::preciseUnscaledTime() + seconds});
}

Task<> waitUntil(Callback<bool()> condition, const CancellationToken& token) {
    Wait wait{.token = token, .condition = std::move(condition)};
    wait.poll();
    return wait.promise.isPending() ? frameWaits.add(std::move(wait)) : wait.promise;
}

} // namespace tidelark
