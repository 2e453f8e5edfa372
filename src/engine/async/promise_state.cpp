/*
 * Settles promises and runs what waits on them. A promise leaves Pending once, when resolve or
 * reject stores an outcome and settle hands it to the continuations; a chained one then settles
 * the next promise, so an outcome travels down a chain through nested calls. Promises that have
 * continuations also stand in a per-thread list, which add and take keep up to date and abandonAll
 * empties.
 */
#include "engine/async/promise_state.h"

#include <algorithm>

namespace tidelark {
namespace {

// Every pending promise that something waits on, so that waits which keep each other alive can be freed.
std::vector<PromiseState*>& waitedOnStates() {
    // The vector is never freed, so a promise destroyed while its thread ends can still take
    // itself out.
    static thread_local auto& states = *new std::vector<PromiseState*>;
    return states;
}

struct Chained final : Continuation {
    PromiseState::When when;
    PromiseState::Step step;
    Ref<PromiseState> next;

    Chained(PromiseState::When when, PromiseState::Step step, Ref<PromiseState> next)
        : when(when), step(std::move(step)), next(std::move(next)) {}

    // An empty step, as follow passes, handles nothing, so the outcome goes on to next unchanged.
    // For When::Rejected, a resolved source compares false with true and is not handled, while a
    // rejected one compares false with false and is.
    bool handles(const PromiseState& source) const {
        using enum PromiseState::When;
        return step && (when == Settled || (when == Resolved) == (source.status() == PromiseStatus::Resolved));
    }

    void settled(PromiseState& source) override {
        if (!handles(source)) return next->settleLike(source);
        // Checked before the step runs, so that next settles as Cancelled and does not stay
        // pending.
        if (step.owner().gone()) return (void)next->reject(Cancelled("The handler's owner was destroyed"));
        try {
            step(source, *next);
        } catch (...) {
            // When the step had already settled next before it threw, fail keeps that outcome and
            // reports the error.
            next->fail(Error::current(), ErrorSource::Promise);
        }
    }

    void progressed(float progress) override { next->reportProgress(progress); }
};

struct Observer final : Continuation {
    Action<PromiseState&> onSettled;
    Action<float> onProgress;

    Observer(Action<PromiseState&> onSettled, Action<float> onProgress)
        : onSettled(std::move(onSettled)), onProgress(std::move(onProgress)) {}

    void settled(PromiseState& source) override {
        runGuarded([&] { onSettled(source); });
    }
    void progressed(float progress) override {
        runGuarded([&] { onProgress(progress); });
    }
};

} // namespace

PromiseState::~PromiseState() {
    // The list holds raw pointers, so a promise that dies with continuations attached has to leave
    // it here.
    setWaitedOn(false);
    if (_thrown && !_observed) reportError(_error, _source);
}

void* PromiseState::value() {
    // Set even when this throws: the caller then has the error, and the destructor need not report
    // it.
    _observed = true;
    if (_status == PromiseStatus::Rejected) _error.rethrow();
    if (_status == PromiseStatus::Pending) throw InvalidOperation("The promise has not settled");
    return _value.address();
}

bool PromiseState::wanted() const {
    // A count of one is the reference of whoever asks, such as a list of waits, so it takes a
    // second one for anybody to be able to add a continuation later.
    return !_continuations.empty() || lifetime()->strongCount > 1;
}

bool PromiseState::resolve(RefBase value) {
    if (_status != PromiseStatus::Pending) return false;
    _value = std::move(value);
    return settle(PromiseStatus::Resolved);
}

bool PromiseState::reject(Error error) {
    if (_status != PromiseStatus::Pending) return false;
    // A rejected promise needs an error for value() to rethrow, so an empty one is replaced.
    _error = error ? std::move(error) : Error(Exception("Rejected without a reason"));
    return settle(PromiseStatus::Rejected);
}

bool PromiseState::fail(Error error, ErrorSource source) {
    if (_status != PromiseStatus::Pending) {
        reportError(error, source);
        return false;
    }
    // Both fields are set before reject, which runs the continuations inside its call: settleLike
    // reads them to pass the error on as a thrown one.
    _thrown = true;
    _source = source;
    return reject(std::move(error));
}

// The source must have settled, since a pending one would reach the last branch and reject this
// promise.
void PromiseState::settleLike(PromiseState& source) {
    if (source._status == PromiseStatus::Resolved) resolve(source._value);
    else if (source._thrown) fail(source._error, source._source);
    else reject(source._error);
}

void PromiseState::follow(PromiseState& source) {
    source.chain(When::Settled, {}, *this);
}

bool PromiseState::settle(PromiseStatus status) {
    const Ref<PromiseState> self = this; // A handler may drop the last other reference.
    _status = status;
    // One at a time from the live list, since a handler may stop a routine that waits further down.
    while (!_continuations.empty()) take(_continuations.front().get())->settled(*this);
    return true;
}

void PromiseState::reportProgress(float progress) {
    const Ref<PromiseState> self = this;
    // The size is read again each turn and no iterator is held, because a handler may add a
    // continuation and move the vector's storage.
    for (size_t index = 0; index < _continuations.size(); ++index) _continuations[index]->progressed(progress);
}

void PromiseState::add(std::unique_ptr<Continuation> continuation) {
    // Whatever is added takes over the error. Since settleLike copies the thrown mark, an
    // unhandled error is reported at the end of a chain and not at each link.
    _observed = true;
    if (_status != PromiseStatus::Pending) {
        const Ref<PromiseState> self = this;
        return continuation->settled(*this);
    }
    _continuations.push_back(std::move(continuation));
    setWaitedOn(true);
}

// Hands ownership to the caller, or gives null when the continuation has already been taken.
std::unique_ptr<Continuation> PromiseState::take(const Continuation* continuation) {
    const auto found = std::ranges::find(_continuations, continuation, &std::unique_ptr<Continuation>::get);
    if (found == _continuations.end()) return nullptr;
    auto taken = std::move(*found);
    _continuations.erase(found);
    setWaitedOn(!_continuations.empty());
    return taken;
}

void PromiseState::chain(When when, Step step, PromiseState& next) {
    add(std::make_unique<Chained>(when, std::move(step), &next));
}

void PromiseState::onSettled(Action<PromiseState&> handler) {
    add(std::make_unique<Observer>(std::move(handler), nullptr));
}

void PromiseState::onProgress(Action<float> handler) {
    // Watching progress is not looking at the outcome, so the mark that add sets is put back and
    // an unseen error is still reported.
    const bool observed = _observed;
    add(std::make_unique<Observer>(nullptr, std::move(handler)));
    _observed = observed;
}

void PromiseState::reportRejection() {
    // Being a continuation, this also marks the promise observed, which keeps the destructor from
    // reporting the same error again.
    onSettled([](PromiseState& source) {
        if (source.status() == PromiseStatus::Rejected) reportError(source.error(), source._source);
    });
}

void PromiseState::setWaitedOn(bool waitedOn) {
    auto& states = waitedOnStates();
    if (waitedOn == (_waitedOnIndex >= 0)) return;
    if (waitedOn) {
        _waitedOnIndex = int(states.size());
        states.push_back(this);
    } else {
        // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's index now 0.
        // When this promise is itself the last entry, the writes change nothing, and its index
        // becomes -1 only at the end.
        states.back()->_waitedOnIndex = _waitedOnIndex;
        states[_waitedOnIndex] = states.back();
        states.pop_back();
        _waitedOnIndex = -1;
    }
}

void PromiseState::abandonAll() {
    while (!waitedOnStates().empty()) {
        // Each turn frees one continuation without calling settled. That may free other promises
        // and change the list, so it is read afresh, and the reference keeps this promise alive
        // meanwhile.
        const Ref<PromiseState> state = waitedOnStates().back();
        state->take(state->_continuations.back().get());
    }
}

} // namespace tidelark
