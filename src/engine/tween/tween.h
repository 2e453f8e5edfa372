// Changes a value over time. A tween plays from the moment it is made, first moving in the next tween step, and ends
// with its owner. See docs/tweens.md.
//
//     _count = tweenValue(this, 0, coins, 0.6f, &Counter::show).ease(Ease::OutCubic).onComplete(this, &Counter::ring);
//     _timer = delayedCall(this, 0.5f, [this] { close(); });
//     co_await tweenField(this, _glow, 1.0f, 0.25f);
#pragma once

#include "engine/async/cancellation.h"
#include "engine/tween/value_tween.h"

namespace tidelark {

/// Refers to a tween without keeping it. On an empty or ended one every operation does nothing.
class Tween {
public:
    Tween() = default;
    /// Starts playing `state`.
    explicit Tween(Ref<TweenState> state);

    /// The start value is read after the delay. Loops do not repeat it.
    Tween delay(float seconds) const;
    Tween ease(Ease ease) const;
    Tween ease(const Curve& curve) const;
    /// For a pair of settings: `curve` counts only when `ease` is Custom.
    Tween ease(Ease ease, const Curve& curve) const;
    /// The number of passes: 0 and 1 both play once, and `forever` never completes.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween unscaled(bool unscaled = true) const;
    /// Rounds numbers and vectors to whole units.
    Tween snapping(bool snapping = true) const;

    static constexpr int forever = -1;

    // A tween has one callback of each kind.
    template <class O, class F>
    Tween onStart(const O& owner, F callback) const {
        return on(&TweenCallbacks::start, {owner, std::move(callback)});
    }
    template <class O, class F>
    Tween onUpdate(const O& owner, F callback) const {
        return on(&TweenCallbacks::update, {owner, std::move(callback)});
    }
    /// In each frame in which a new pass begins.
    template <class O, class F>
    Tween onLoop(const O& owner, F callback) const {
        return on(&TweenCallbacks::loop, {owner, std::move(callback)});
    }
    template <class O, class F>
    Tween onComplete(const O& owner, F callback) const {
        return on(&TweenCallbacks::complete, {owner, std::move(callback)});
    }

    /// Playing or paused. Already false in the completion callback.
    bool isActive() const { return state() != nullptr; }
    explicit operator bool() const { return isActive(); }
    bool isPlaying() const;
    /// Seconds played since the delay, over all passes.
    float elapsed() const;
    /// Of one pass.
    float duration() const;

    void pause() const;
    void play() const;
    /// Back to the start value, paused.
    void rewind() const;
    void restart() const;
    /// Jumps to `seconds` after the delay, without callbacks.
    void seek(float seconds) const;
    /// Jumps to the end and calls back. An endless tween is only killed.
    void complete() const;
    /// Ends it where it stands, without the completion callback.
    void kill() const;

    /// Resolves when the tween ends, killed or complete. Cancelling `token` completes it.
    Task<> finished(const CancellationToken& token = {}) const;
    auto operator co_await() const { return finished().operator co_await(); }

protected:
    friend class Sequence;

    /// Null once the tween has ended.
    TweenState* state() const;

private:
    Tween on(Action<> TweenCallbacks::* kind, Action<> callback) const;

    Handle<TweenState> _state;
};

void killTweens(const Owner& owner);
/// For a restart: whoever awaits one of them is not resumed.
void killAllTweens();

/// From the value that `get` gives when the tween starts to move. `get` and `set` are functions, or methods of `owner`.
template <class O, class Get, class Set, class T>
Tween tweenTo(const O& owner, Get get, Set set, T to, float seconds) {
    auto getter = detail::bindTo(owner, std::move(get));
    auto setter = detail::bindTo(owner, std::move(set));
    using Value = std::decay_t<decltype(getter())>;
    using State = ValueTween<Value, decltype(getter), decltype(setter)>;
    return Tween(makeRef<State>(owner, seconds, std::move(getter), std::move(setter), Value(to)));
}

/// Hands `set` the values between two numbers, vectors, colours, rectangles or rotations.
template <class O, class T, class Set>
Tween tweenValue(const O& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return tweenTo(owner, [from] { return from; }, std::move(set), to, seconds);
}

/// `field` must be a member of `owner`.
template <class T>
Tween tweenField(const Owner& owner, T& field, std::type_identity_t<T> to, float seconds) {
    return tweenTo(owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

/// A tween that moves nothing.
Tween timer(const Owner& owner, float seconds);

/// In game time. Even with no delay, the call never comes before this returns.
template <class O, class F>
Tween delayedCall(const O& owner, float seconds, F callback) {
    return timer(owner, seconds).onComplete(owner, std::move(callback));
}

template <class O, class F>
Tween realDelayedCall(const O& owner, float seconds, F callback) {
    return delayedCall(owner, seconds, std::move(callback)).unscaled();
}

/// After `firstDelay` and then every `interval` of game time, at most once a frame, until it is killed.
Tween repeatingCall(float firstDelay, float interval, const Action<>& callback);

template <class O, class F>
Tween repeatingCall(const O& owner, float firstDelay, float interval, F callback) {
    return repeatingCall(firstDelay, interval, {owner, std::move(callback)});
}

} // namespace tidelark
