/*
 * Plays the tweens and implements the handle that controls them. The `tweens` list owns the
 * states, while a Tween only refers to one and reaches it through `state()`. In each frame
 * `stepTweens` moves the running ones; those that have ended or joined a sequence stay in the list
 * until `sweep` takes them out. Code called during a step may therefore start or kill tweens
 * freely.
 */
#include "engine/tween/tween.h"

#include "engine/async/error_reporting.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {
namespace {

using Notify = TweenState::Notify;

/// In order of creation. Callbacks add to it while it is walked, so only `sweep` ever removes.
thread_local std::vector<Ref<TweenState>> tweens;

// An exception that escapes the move ends this tween alone, and the step goes on with the others.
void moveGuarded(TweenState& tween, double time, Notify notify) {
    try {
        tween.moveTo(time, notify);
    } catch (...) {
        reportError(Error::current());
        tween.kill();
    }
}

void sweep() {
    // Freeing a tween frees its captures, which may start tweens: not before the list is whole again.
    static thread_local std::vector<Ref<TweenState>> leaving;
    for (Ref<TweenState>& tween : tweens) {
        // Moving the reference out leaves a null behind, which the `erase` below removes in one
        // go.
        if (tween->ended() || tween->nested) leaving.push_back(std::move(tween));
    }
    std::erase(tweens, nullptr);
    for (const Ref<TweenState>& tween : leaving) {
        // A tween can also end because its owner is gone, without any call to `kill`. Calling it
        // here resumes whoever still awaits such a tween.
        if (tween->ended()) tween->kill();
    }
    leaving.clear();
}

/// States lie wherever the heap had room, and a step waited on each in turn: asking a few steps early overlaps those
/// waits. Three lines hold the clockwork and the fields of the commonest tweens.
void fetchAhead(const Ref<TweenState>& tween) {
    if (const auto* bytes = static_cast<const char*>(tween.address())) {
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 64);
        __builtin_prefetch(bytes + 128);
    }
}

void stepTweens() {
    constexpr std::size_t ahead = 6;
    const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    bool anyLeaving = false;
    // The count is taken once, so tweens made by callbacks wait for the next step. Indices are
    // used because adding to the list may move its storage; the states themselves stay where they
    // are.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (i + ahead < count) fetchAhead(tweens[i + ahead]);
        TweenState& tween = *tweens[i];
        if (tween.nested || tween.ended()) {
            anyLeaving = true;
            continue;
        }
        if (tween.paused) continue;
        moveGuarded(tween, tween.time + (tween.unscaled ? unscaled : scaled), Notify::Callbacks);
        // Checked again, since the move itself may have ended the tween or put it into a sequence.
        anyLeaving |= tween.ended() || tween.nested;
    }
    if (anyLeaving) sweep();
}

// The list is emptied before its old contents are destroyed. Captures freed on the way may start
// new tweens, so this repeats until none are left.
void forgetTweens() {
    while (!tweens.empty()) std::exchange(tweens, {});
}

const FrameSystem tweenSystem(FramePhase::Tweens, stepTweens, forgetTweens);

} // namespace

// The list takes the owning reference and the handle keeps a weak one, so dropping every Tween
// does not stop the playing.
Tween::Tween(Ref<TweenState> state) : _state(state) {
    tweens.push_back(std::move(state));
}

TweenState* Tween::state() const {
    TweenState* state = _state.get();
    // An ended state may still be in memory until the next sweep, but counts as absent here. The
    // other methods rely on this check.
    return state && !state->ended() ? state : nullptr;
}

Tween Tween::delay(float seconds) const {
    // Written this way round, the comparison turns NaN into 0 as well as negative delays.
    if (auto* tween = state()) tween->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return this->ease(ease, {});
}

Tween Tween::ease(const Curve& curve) const {
    return ease(Ease::Custom, curve);
}

Tween Tween::ease(Ease ease, const Curve& curve) const {
    if (auto* tween = state()) {
        tween->ease = ease;
        tween->curve = ease == Ease::Custom ? curve : Curve();
    }
    return *this;
}

Tween Tween::loops(int count, LoopType type) const {
    if (auto* tween = state()) {
        // Any negative count plays endlessly, not just `forever`.
        tween->passes = count == 0 ? 1 : count;
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::unscaled(bool unscaled) const {
    if (auto* tween = state()) tween->unscaled = unscaled;
    return *this;
}

Tween Tween::snapping(bool snapping) const {
    if (auto* tween = state()) tween->snapping = snapping;
    return *this;
}

Tween Tween::on(Action<> TweenCallbacks::* kind, Action<> callback) const {
    // The callbacks are allocated on first use, so a tween without any does not pay for them.
    if (auto* tween = state()) tween->callbacks().*kind = std::move(callback);
    return *this;
}

bool Tween::isPlaying() const {
    return state() && !state()->paused;
}

float Tween::elapsed() const {
    // `time` includes the delay: at 0.3 with a delay of 0.5 the difference is negative and gives
    // 0.
    return state() ? std::max(float(state()->time) - state()->delay, 0.0f) : 0;
}

float Tween::duration() const {
    return state() ? float(state()->duration) : 0;
}

void Tween::pause() const {
    if (auto* tween = state()) tween->paused = true;
}

void Tween::play() const {
    if (auto* tween = state()) tween->paused = false;
}

void Tween::rewind() const {
    pause();
    if (auto* tween = state()) tween->rewind();
}

void Tween::restart() const {
    play();
    // The time returns to 0, so the delay runs again. A tween that has already begun keeps the
    // start value it read then.
    if (auto* tween = state()) tween->rewind();
}

void Tween::seek(float seconds) const {
    // With a delay of 0.5, seeking to 1 moves to 1.5. Seeking to the end does not complete the
    // tween; the next step does, with its callbacks. A start callback passed over in silence is
    // not made up for.
    if (auto* tween = state()) moveGuarded(*tween, tween->delay + seconds, Notify::Nobody);
}

void Tween::complete() const {
    TweenState* tween = state();
    if (!tween) return;
    // An endless tween has an infinite length, so there is no end to move to.
    if (tween->passes < 0) tween->kill();
    else moveGuarded(*tween, tween->length(), Notify::Callbacks);
}

void Tween::kill() const {
    if (auto* tween = state()) tween->kill();
}

Task<> Tween::finished(const CancellationToken& token) const {
    token.onCancelled({_state, [tween = *this] { tween.complete(); }});
    // Looked up after registering, so that a tween completed by the registration itself gives a
    // resolved promise.
    if (!state()) return Promise<>::resolved();
    std::optional<Promise<>>& finished = state()->callbacks().finished;
    // All waiters share one promise, made for the first of them.
    return finished ? *finished : finished.emplace();
}

void killTweens(const Owner& owner) {
    // Killing may resume waiters that start new tweens. Those lie beyond the count and survive,
    // even with the same owner.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->owner == owner) tweens[i]->kill();
    }
}

void killAllTweens() {
    // The size is read anew each time, so tweens added meanwhile are abandoned too. They stay in
    // the list, marked as ended, until the next sweep.
    for (std::size_t i = 0; i < tweens.size(); ++i) tweens[i]->abandon();
}

Tween timer(const Owner& owner, float seconds) {
    return Tween(makeRef<TweenState>(owner, seconds));
}

Tween repeatingCall(float firstDelay, float interval, const Action<>& callback) {
    // With a duration of 0 the pass would stay at 0 and the loop callback would never come.
    const auto state = makeRef<TweenState>(callback.owner(), std::max(interval, 1e-3f));
    // The first call comes from `start` and the later ones from `loop`, which is not raised in the
    // starting step. A first delay of 1 and an interval of 0.5 call at 1, 1.5, 2 and so on.
    state->callbacks().start = callback;
    state->callbacks().loop = callback;
    return Tween(state).delay(firstDelay).loops(Tween::forever);
}

} // namespace tidelark
