// The clockwork of a tween: delay, passes and callbacks. Subclasses say what a moment of it looks like.
#pragma once

#include "engine/async/promise.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

#include <memory>
#include <optional>

namespace tidelark {

enum class LoopType {
    Restart,
    /// Every second pass runs backwards.
    Yoyo,
    /// Each pass goes on from where the last one ended.
    Incremental,
};

struct TweenCallbacks {
    Action<> start, update, loop, complete;
    std::optional<Promise<>> finished;
};

class TweenState {
public:
    enum class Notify { Callbacks, Nobody };

    TweenState(Owner owner, float seconds);
    virtual ~TweenState() = default;

    /// The delay and all passes.
    double length() const;
    bool ended() const { return _killed || owner.gone(); }
    TweenCallbacks& callbacks();

    /// `newTime` counts the delay. It may lie before the current time.
    void moveTo(double newTime, Notify notify);
    void rewind();
    void kill();
    /// Ends it without resuming whoever awaits it.
    void abandon();

    const Owner owner;
    double time = 0;
    double duration;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = defaultEase;
    bool paused = false;
    bool unscaled = false;
    bool snapping = false;
    /// A sequence moves it, and keeps it after its end.
    bool nested = false;
    Curve curve;

protected:
    /// Where the tween stands within its passes.
    struct Moment {
        double seconds;
        std::int64_t pass;
    };

    /// Called once, before the first `show`.
    virtual void begin() {}
    virtual void show(Moment, Notify) {}
    virtual void showStart() { show({0, 0}, Notify::Nobody); }

    bool runsBackwards(std::int64_t pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
    /// Eased: 0 at the start value and 1 at the end value.
    float progressAt(Moment moment) const;

private:
    Moment momentAt(double playedSeconds, bool atEnd) const;
    void raise(Action<> TweenCallbacks::* kind, Notify notify) const;
    void finish(Notify notify);

    bool _begun = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    std::int64_t _pass = 0;
    std::unique_ptr<TweenCallbacks> _callbacks;
};

} // namespace tidelark
