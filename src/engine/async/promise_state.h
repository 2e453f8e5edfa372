// The one untyped state behind every Promise and Task. Game code never needs it.
#pragma once

#include "engine/async/callback.h"
#include "engine/async/error_reporting.h"

#include <memory>
#include <vector>

namespace tidelark {

class CoroutineFrame;
class PromiseState;

enum class PromiseStatus { Pending, Resolved, Rejected };

/// Something that waits on a promise. It is freed with the promise when that never settles.
struct Continuation {
    virtual ~Continuation() = default;
    virtual void settled(PromiseState& source) = 0;
    virtual void progressed(float) {}
};

class PromiseState : public Object {
public:
    /// Turns the outcome of `source` into that of `next`.
    using Step = Action<PromiseState&, PromiseState&>;
    enum class When { Resolved, Rejected, Settled };

    ~PromiseState() override;

    PromiseStatus status() const { return _status; }
    const Error& error() const { return _error; }
    /// The resolved value; throws the error of a rejected promise.
    void* value();
    bool hasWaiters() const { return !_continuations.empty(); }
    /// Whether anything still waits on it or could come to.
    bool wanted() const;

    /// These return false, and change nothing, when it has already settled.
    bool resolve(RefBase value);
    bool reject(Error error);
    /// A rejection by something thrown. Unlike `reject`, it is reported if nobody ever looks at it.
    bool fail(Error error, ErrorSource source);
    void settleLike(PromiseState& source);
    /// Settles as `source` does, whenever that is.
    void follow(PromiseState& source);
    void reportProgress(float progress);

    /// Runs at once when already settled.
    void add(std::unique_ptr<Continuation> continuation);
    std::unique_ptr<Continuation> take(const Continuation* continuation);
    /// Runs `step` on the given outcome and passes the other one on to `next`.
    void chain(When when, Step step, PromiseState& next);
    void onSettled(Action<PromiseState&> handler);
    void onProgress(Action<float> handler);
    void reportRejection();

    /// The coroutine that will settle it, if one does.
    CoroutineFrame* producer = nullptr;

    static void abandonAll();

private:
    bool settle(PromiseStatus status);
    void setWaitedOn(bool waitedOn);

    PromiseStatus _status = PromiseStatus::Pending;
    RefBase _value;
    Error _error;
    bool _thrown = false;
    bool _observed = false;
    ErrorSource _source = ErrorSource::Promise;
    std::vector<std::unique_ptr<Continuation>> _continuations;
    int _waitedOnIndex = -1;
};

} // namespace tidelark
